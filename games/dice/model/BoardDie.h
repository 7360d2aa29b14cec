#pragma once
#include <cstdint>

#include "games/dice/model/SUPER_DICE.h"

namespace Dice {

// One die on the board, or a copy of one that has just left it.
struct BoardDie {
    int32_t _Key = -1;
    int32_t _ID = 0;
    SUPER_DICE _SUPER_TYPE = SUPER_DICE::NONE;
    // Engine seconds when the value was last set; picks the merge target.
    float _DropTime = 0.0f;

    bool operator==(const BoardDie&) const = default;
};

}  // namespace Dice
