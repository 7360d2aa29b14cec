#pragma once
#include "framework/effects/PooledEffect.h"

// Shards over the centre of the usable screen; its holder returns it (hidden).
class SuiPian : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::SuiPian; }
    SuiPian* SetValue();
};
