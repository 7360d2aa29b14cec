#pragma once
#include "engine/particles/Rgba.h"
#include "framework/effects/CrashBox.h"

// The drop-merge burst: one resource tinted per use.
class ColorBox : public CrashBox {
public:
    PoolType _PoolType() const override { return PoolType::ColorBox; }
    // From its pool, played at UI point xy with every particle system's start colour = color.
    static ColorBox* Get(Vector2 xy, const engine::Rgba& color);
};
