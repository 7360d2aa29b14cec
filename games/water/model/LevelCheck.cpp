/*
 * Decides whether a level is fit to ship and returns the first fault found as text. Cheap checks
 * of the row and its bottles come first, and the solver search runs only on a board that passes
 * them. The solver's answer is not taken on its word: its pours are played on the board, which
 * must end up won.
 */
#include "games/water/model/LevelCheck.h"

#include <map>

#include "games/water/model/BottleGroup.h"

namespace WaterSort {

std::string LevelCheck::Check(const Levels& row, int64_t nodeLimit) {
    const std::string where = "level " + std::to_string(row.ID) + ": ";
    if (!row.Fault().empty()) return row.Fault();
    const auto& water = row.GetWater();
    // The row parser accepts entries of fewer than four values, so full length has to be demanded
    // here.
    for (size_t k = 0; k < water.size(); ++k)
        if (water[k]._Data.size() != static_cast<size_t>(Bottle::kUnits))
            return where + "bottle " + std::to_string(k) + " lists " + std::to_string(water[k]._Data.size()) +
                   " values";
    BottleGroup board;
    if (!board.SetData(row)) return where + "the board cannot be built";
    std::map<int32_t, int32_t> units;
    for (int32_t k = 0; k < board._Count(); ++k) {
        const Bottle& b = board._Bottles[k];
        // Index 0 is the top, so liquid directly above an empty unit is a hole: {1, 0, 2, 2} fails
        // at i = 1.
        for (int32_t i = 1; i < Bottle::kUnits; ++i)
            if (b._Waters[i] == 0 && b._Waters[i - 1] != 0)
                return where + "bottle " + std::to_string(k) + " has an empty unit below liquid";
        // Counted on the built board, after wrapping, so values 1 and 18 add to the same colour.
        for (int32_t u : b._Waters)
            if (u != 0) ++units[u];
    }
    // Each colour must fill whole bottles; 3 units could never make a finished one, while 8 make
    // two.
    for (const auto& [colour, n] : units)
        if (n % Bottle::kUnits != 0)
            return where + "colour " + std::to_string(colour) + " has " + std::to_string(n) + " units";
    if (board.IsWin()) return where + "sorted from the start";
    const WaterSolver::Result r = WaterSolver::Solve(board, nodeLimit);
    // An exhausted search proves there is no sort; running into the limit leaves the question
    // open.
    if (!r.solved)
        return where + (r.exhausted ? "cannot be sorted" : "no sort found within " + std::to_string(nodeLimit) +
                                                                " boards");
    // The pours must be played in order, as each depends on the board left by the one before. A
    // result of 0 means nothing could move.
    for (const auto& [s, t] : r.moves)
        if (board._Bottles[s].PourTo(board._Bottles[t]) == 0) return where + "the solver made an illegal pour";
    if (!board.IsWin()) return where + "the solver's pours do not sort it";
    return {};
}

}  // namespace WaterSort
