#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "games/blocks/model/ElsBurst.h"

// What one placement did: its cells, its lines and its score.
struct ElsPlacement {
    // Cells placed (k).
    int32_t cells = 0;
    // Lines cleared (n).
    int32_t lines = 0;
    // 10 per placed cell.
    int32_t points = 0;
    // 100 * (1 + 2 + ... + n).
    int32_t bonus = 0;
    // Cleared cells in clearing order (m = size).
    std::vector<ElsBurst> bursts;

    static int32_t Points(int32_t k) { return 10 * k; }
    static int32_t Bonus(int32_t n) { return n > 0 ? 100 * (n * (n + 1) / 2) : 0; }

    // Where the "+bonus" text rises: kept clear of the screen edges, and
    // above the praise text when both would overlap.
    static std::pair<float, float> PopupPos(float x, float y, int32_t lines, float stageWidth, float goodX,
                                            float goodY);
};
