/*
 * Computes the curve a flying icon follows. ControlPoint bends the straight line sideways, and
 * GetBeizerList samples the resulting curve at equal steps of t, which are not equal distances.
 */
#include "framework/effects/BezierUtils.h"

#include <cmath>

std::vector<Vector2> BezierUtils::GetBeizerList(Vector2 start, Vector2 control, Vector2 end, int32_t segmentNum) {
    std::vector<Vector2> out;
    if (segmentNum <= 0) return out;
    out.reserve(static_cast<size_t>(segmentNum));
    for (int32_t i = 1; i <= segmentNum; ++i)
        out.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), start,
                                                control, end));
    return out;
}

Vector2 BezierUtils::CalculateCubicBezierPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2) {
    float u = 1 - t;
    float a = u * u, b = 2 * u * t, c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y};
}

Vector2 BezierUtils::ControlPoint(Vector2 start, Vector2 end, float along, float bend) {
    float dx = end.x - start.x, dy = end.y - start.y;
    float len = std::sqrt(dx * dx + dy * dy);
    Vector2 dir{0, 0};
    if (len > 0.00001f) dir = {dx / len, dy / len};
    // The direction turned by a quarter. From (0, 0) to (100, 0) it is (0, -1), so along -10 and
    // bend 150 give the control point (40, -150), above the line when y points down.
    Vector2 perp{dir.y, -dir.x};
    return {(start.x + end.x) / 2 + along * dir.x + bend * perp.x, (start.y + end.y) / 2 + along * dir.y + bend * perp.y};
}
