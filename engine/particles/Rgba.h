#pragma once

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Rgba Lerp(const Rgba& x, const Rgba& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

}  // namespace engine
