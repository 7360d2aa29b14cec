#pragma once
#include <cstdint>

namespace Dice {

// What the piece generator and the end-of-turn test know of the board.
struct BoardSummary {
    int32_t _EmptyGrid = 25;
    // Greedy count of non-overlapping places where a pair fits.
    int32_t _DoubleEmptyGrid = 0;
    // Highest ordinary value on the board, at least 1.
    int32_t _MaxID = 1;
};

}  // namespace Dice
