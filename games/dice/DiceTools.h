#pragma once
#include <cstdint>
#include <vector>

namespace Dice {

// The board clearings of the end of a game: nine random cells for a revive,
// every die into the collect bar at game over.
class DiceTools {
public:
    // Scratch list of the cell keys still to draw from.
    static std::vector<int32_t> _Rs;

    // Nine random cells are emptied, their dice falling off; input held 2 s; saved.
    static void DeleteGrid();
    // Every die flies to the collect bar; the board, its autosave and the
    // current piece are dropped. The score is kept.
    static void DeleteAll();
};

}  // namespace Dice
