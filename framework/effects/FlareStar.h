#pragma once
#include "framework/effects/PooledEffect.h"

// A glowing star with a trail that flies between two UI points in a second
// and goes back to its pool when it lands.
class FlareStar : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::FlareStar; }
    // From UI point star to UI point end (design pixels, y down).
    FlareStar* SetValue(Vector2 star, Vector2 end);
};
