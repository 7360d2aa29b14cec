/*
 * Tells two game states apart as 32-bit integers, NONE being zero.
 */
#pragma once
#include <cstdint>

namespace Dice {

enum class GAME_STATUS : int32_t {
    NONE = 0,
    DAILY = 1,
};

}  // namespace Dice
