#pragma once
#include <cstdint>

namespace Mahjong {

// The state of one tile on the board.
enum class MAHJONG_STATUS : int32_t {
    NONE = 0,    // free
    GRAY = 1,    // blocked
    SELECT = 2,  // selected by the player
    HIDE = 3,    // removed
    HINT = 4,    // shown by the hint tool
    FLY = 5,     // a moving copy in the match animation
    BOOM = 6,    // passed through while a bomb removes the tile
};

}  // namespace Mahjong
