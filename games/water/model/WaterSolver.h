#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "games/water/model/BottleGroup.h"

namespace WaterSort {

// Finds a way to sort a board: a depth-first search over distinct boards
// (bottle order ignored), pours onto a matching colour tried before pours into
// an empty bottle.
class WaterSolver {
public:
    struct Result {
        bool solved = false;
        // The search visited every reachable board: no sort exists.
        bool exhausted = false;
        int64_t nodes = 0;
        // (source, target) bottle indices, in order.
        std::vector<std::pair<int32_t, int32_t>> moves;
    };

    static constexpr int64_t kDefaultNodeLimit = 2'000'000;

    static Result Solve(const BottleGroup& board, int64_t nodeLimit = kDefaultNodeLimit);
};

}  // namespace WaterSort
