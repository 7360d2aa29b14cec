#pragma once
#include "framework/effects/PooledEffect.h"

// Victory confetti from the left edge; back in its pool (hidden) after 30 s.
class Victory_Left : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::Victory_Left; }
    // From its pool, under the UI root at the local point pos (y up), scale (x, y).
    static Victory_Left* Get(Vector2 pos, float x, float y);
};
