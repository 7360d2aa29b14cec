#pragma once
#include "framework/effects/PooledEffect.h"

// A star burst; back in its pool after a second.
class StarEffect : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::StarEffect; }
    // Under the UI root at the local point pos (y up), scale (x, y).
    StarEffect* SetValue(Vector2 pos, float x, float y);
};
