#pragma once
#include <cstdint>

namespace Mahjong {

// Which set of levels is played.
enum class GAME_STATUS : int32_t {
    NORMAL = 0,
    DAILY = 1,
    GUIDE = 2,
};

}  // namespace Mahjong
