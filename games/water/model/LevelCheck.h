#pragma once
#include <cstdint>
#include <string>

#include "games/water/model/Levels.h"
#include "games/water/model/WaterSolver.h"

namespace WaterSort {

// What a shipped level must be: a row the game accepts, every bottle entry of
// four values with its empty units on top, whole bottles of every colour, not
// sorted from the start, and sortable (the solver's sort is replayed under the
// pour rule to prove it).
class LevelCheck {
public:
    // Empty when the level is good; otherwise what is wrong with it.
    static std::string Check(const Levels& row, int64_t nodeLimit = WaterSolver::kDefaultNodeLimit);
};

}  // namespace WaterSort
