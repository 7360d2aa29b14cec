#pragma once
#include <cstdint>
#include <functional>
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

    // The landings of the tool dice, each with the tool die's cell. The row
    // (102) and column (103) bombs fire a rocket and clear their line 1 s
    // later; the cross bomb (101) clears its cell and the four next to it at
    // once. `done` runs when the board is cleared (the turn may end then).
    static void BoomX(int32_t key, const std::function<void()>& done = nullptr);
    static void BoomY(int32_t key, const std::function<void()>& done = nullptr);
    static void BoomXY(int32_t key, const std::function<void()>& done = nullptr);
    // Runs the landing of a tool die value; false (nothing done) for another value.
    static bool Land(int32_t tool, int32_t key, const std::function<void()>& done);

private:
    // Takes a bombed die off the board with its burst; `cross`: the cross bomb's own burst.
    static void Remove(int32_t key, bool cross);
    static void Line(int32_t key, bool row, const std::function<void()>& done);
};

}  // namespace Dice
