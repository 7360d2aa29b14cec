#pragma once
#include <cstdint>
#include <vector>

// One step of a piece rotation: from the previous cell to the next (dx to the
// right, dy downwards). The first step of every rotation is (0, 0), the anchor.
struct ElsStep {
    int32_t dx = 0;
    int32_t dy = 0;
};

using ElsRotation = std::vector<ElsStep>;
using ElsRotations = std::vector<ElsRotation>;
