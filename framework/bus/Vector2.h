#pragma once

// A 2-D point in design pixels, as the message records carry it. It converts
// from and to any point type with float members x and y (the UI toolkit's), so
// the bus does not depend on the toolkit.
struct Vector2 {
    float x = 0, y = 0;

    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    template <class P>
        requires requires(const P& p) { p.x; p.y; }
    Vector2(const P& p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}

    template <class P>
    P As() const { return P{x, y}; }

    bool operator==(const Vector2&) const = default;
};
