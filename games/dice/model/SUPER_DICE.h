#pragma once
#include <cstdint>

namespace Dice {

// A die's badge. Saved as value + mark * 10000, so the numbers never change.
enum class SUPER_DICE : int32_t {
    NONE = 0,
    CHEST = 1,
    STAR = 2,
    LUCKY = 3,
    REVIVE = 4,
    DAILY = 5,
    MAX = 6,
};

}  // namespace Dice
