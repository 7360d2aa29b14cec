#pragma once
#include <cstdint>
#include <vector>

#include "games/dice/model/DiceBoard.h"

namespace Dice {

// Which dice the piece being dragged would merge with, for their masks. The
// lists are its own, so counting a merge target never disturbs them.
class DicePreview {
public:
    std::vector<int32_t> _ListA;
    std::vector<int32_t> _ListB;

    // Forgets both lists; the view hides the masks of what they held first.
    void Reset();
    // Gathers the dice of value A connected to cell A (and for a pair those
    // of value B connected to cell B); a list of fewer than two is emptied.
    void LoopAB(const DiceBoard& board, bool single, int32_t keyA, int32_t valueA, int32_t keyB, int32_t valueB);
};

}  // namespace Dice
