#pragma once
#include <cstdint>
#include <vector>

#include "games/dice/model/BoardDie.h"

namespace Dice {

// What one step of a merge chain did, for the views to animate and the
// manager to score and sound. `_Merged` false means the chain has ended.
struct MergeStep {
    bool _Merged = false;
    // Step number within the chain; picks the combo sound.
    int32_t _Index = 0;
    int32_t _Value = 0;
    // The whole group in walk order, the start die first.
    std::vector<int32_t> _Group;
    // The die the group merges into, as it was before merging up.
    BoardDie _Target;
    // The other members in group order; each flies into the target.
    std::vector<BoardDie> _Members;
    // A group of 7s explodes instead of making an 8.
    bool _Explode = false;
    // The target's value after the step; 0 when it exploded.
    int32_t _NewValue = 0;
    // Dice cleared by the explosion, in the order the 3x3 block is looked at.
    std::vector<BoardDie> _Cleared;
    int32_t _Score = 0;
    int32_t _Collect = 0;
    // Set when the step's score made a new best.
    bool _NewBest = false;
};

}  // namespace Dice
