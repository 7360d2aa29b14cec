#pragma once
#include <functional>

#include "framework/effects/PooledEffect.h"

// An explosion at a UI point, sized by the mahjong board's tile scale, with
// its sound; back in its pool (hidden) after 5 s.
class Boom : public PooledEffect {
public:
    PoolType _PoolType() const override { return PoolType::Boom; }
    // point: a UI point (design pixels, y down).
    Boom* SetValue(Vector2 point);

    // The mahjong board's current tile scale; the mahjong game registers it
    // (1 without one).
    static std::function<float()>& BoardScaleSource();

private:
    bool prepared_ = false;
};
