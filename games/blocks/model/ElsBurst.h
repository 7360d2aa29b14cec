#pragma once
#include <cstdint>

#include "games/blocks/model/ElsPos.h"

// One cleared cell of a placement and when its burst fires.
struct ElsBurst {
    ElsPos pos;
    // Chebyshev distance to the nearest placed cell; 9999 when none was placed.
    int32_t _MinDisBom = 9999;
    // The colour the cell showed when it was cleared.
    int32_t color = 0;

    // Bursts spread outwards from the placed piece.
    float Delay() const { return static_cast<float>(_MinDisBom + 2) * 0.04f; }
    // Pool of the burst effect: one per colour, colour 8 has none of its own.
    static int32_t EffectPool(int32_t color) { return color >= 0 && color <= 7 ? 100 + color : 100; }
};
