#include "games/dice/model/DicePreview.h"

namespace Dice {

void DicePreview::Reset() {
    _ListA.clear();
    _ListB.clear();
}

void DicePreview::LoopAB(const DiceBoard& board, bool single, int32_t keyA, int32_t valueA, int32_t keyB,
                         int32_t valueB) {
    Reset();
    std::array<bool, DiceBoard::kCells> visited{};
    board.Connected(keyA, valueA, visited, _ListA);
    if (!single) board.Connected(keyB, valueB, visited, _ListB);
    // The placed die and at least two equal dice make a merge.
    if (_ListA.size() < 2) _ListA.clear();
    if (_ListB.size() < 2) _ListB.clear();
}

}  // namespace Dice
