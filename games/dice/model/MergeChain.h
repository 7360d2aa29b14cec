#pragma once
#include <cstdint>
#include <vector>

#include "games/dice/model/DiceBoard.h"
#include "games/dice/model/MergeStep.h"

namespace Dice {

// Resolves merges one group per step. The caller spaces the steps in time and
// applies the score; the board changes as soon as a step is taken.
class MergeChain {
public:
    // Step number within the current chain; kept after the chain ends.
    int32_t _Index = 0;
    // The group being resolved, in walk order.
    std::vector<int32_t> _MatchDatas;

    // One step: finds the lowest-valued group, merges it into its target and
    // returns what happened. `continuing` false starts a new chain.
    MergeStep Loop(DiceBoard& board, bool continuing, float now);

    // At least two of the four neighbours hold the same value.
    static bool CheckMatch(const DiceBoard& board, int32_t value, int32_t x, int32_t y);
    // Dice of `value` connected to the cell, the cell itself not counted.
    static int32_t CountConnected(const DiceBoard& board, int32_t key, int32_t value);
    // Clears the 3x3 block around `key`; returns the dice removed, in order.
    static std::vector<BoardDie> BoomMax(DiceBoard& board, int32_t key);
    // The sound of the step that just merged.
    static const char* SoundName(int32_t index);
    // The group of `_MatchDatas` scores count * 2^(value-1).
    int32_t GetScore(int32_t value) const;

private:
    const BoardDie* ChooseTarget(const DiceBoard& board, int32_t value) const;
};

}  // namespace Dice
