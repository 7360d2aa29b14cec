#pragma once

namespace engine {

// A 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Hosts hand one to
// the particle drawing to say where an effect's space lies on the screen.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    float X(float x, float y) const { return a * x + c * y + tx; }
    float Y(float x, float y) const { return b * x + d * y + ty; }
    // Maps a direction (no translation).
    float DX(float x, float y) const { return a * x + c * y; }
    float DY(float x, float y) const { return b * x + d * y; }

    // (this * o)(p) = this(o(p)): o is applied first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

}  // namespace engine
