#pragma once
#include "framework/effects/PooledEffect.h"

// Fireworks in world space at (20, -64), which the particle world shows at
// design pixel (380, 704), under the UI layer's effects; its holder returns it
// (moved away and hidden).
class Firework : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::Firework; }
    Firework* SetValue();
};
