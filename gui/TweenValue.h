/*
 * Carries any tweened property as four floats, so one Lerp serves numbers, vectors and colours;
 * components a type does not use stay 0.
 */
#pragma once
#include <cmath>

#include "gui/GuiTypes.h"

namespace gui {

// Up to four tweened components; colours use them as r, g, b, a (0..255).
struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;
    TweenValue() = default;
    TweenValue(float v) : x(v) {}
    TweenValue(Vec2 v) : x(v.x), y(v.y) {}
    TweenValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    Vec2 vec2() const { return {x, y}; }
    Vec3 vec3() const { return {x, y, z}; }
    Color color() const {
        // Clamped before the cast, since an interpolated value may leave the byte range: 260
        // becomes 255, -5 becomes 0.
        auto c8 = [](float f) { return static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, f)))); };
        return {c8(x), c8(y), c8(z), c8(w)};
    }
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        TweenValue r;
        r.x = a.x + (b.x - a.x) * t;
        r.y = a.y + (b.y - a.y) * t;
        r.z = a.z + (b.z - a.z) * t;
        r.w = a.w + (b.w - a.w) * t;
        return r;
    }
};

}  // namespace gui
