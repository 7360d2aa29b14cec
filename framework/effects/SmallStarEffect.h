#pragma once
#include "framework/effects/PooledEffect.h"

// A small twinkle of stars; back in its pool after a second.
class SmallStarEffect : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::SmallStarEffect; }
    // From its pool, under the UI root at the local point pos (y up), scale (x, y).
    static SmallStarEffect* Get(Vector2 pos, float x, float y);
};
