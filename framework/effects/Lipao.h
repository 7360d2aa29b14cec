#pragma once
#include "framework/effects/PooledEffect.h"

// A party popper; back in its pool after a second.
class Lipao : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::Lipao; }
    // Under the UI root at the local point pos (y up), scale (x, y).
    Lipao* SetValue(Vector2 pos, int32_t x, int32_t y);
};
