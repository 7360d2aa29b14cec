#pragma once
#include "framework/effects/PooledEffect.h"

// Confetti over a finished bottle; back in its pool after a second.
class EndCaidai : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::EndCaidai; }
    // From its pool, under the UI root at the local point pos (y up), scale (x, y).
    static EndCaidai* Get(Vector2 pos, float x, float y);
};
