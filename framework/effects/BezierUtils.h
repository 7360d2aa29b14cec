#pragma once
#include <cstdint>
#include <vector>

#include "framework/bus/Vector2.h"

// Point lists along quadratic Bézier curves, for the flying icons.
class BezierUtils {
public:
    // segmentNum points at t = i / segmentNum for i = 1 .. segmentNum: the start
    // itself is left out, the last point is the end. Empty for segmentNum <= 0.
    static std::vector<Vector2> GetBeizerList(Vector2 start, Vector2 control, Vector2 end, int32_t segmentNum);
    // The quadratic point (1 - t)^2 start + 2 (1 - t) t control + t^2 end.
    static Vector2 CalculateCubicBezierPoint(float t, Vector2 start, Vector2 control, Vector2 end);
    // The control point of a flight: the midpoint moved along the direction
    // start -> end by `along` and across it by `bend` (both 0 when the two
    // points coincide).
    static Vector2 ControlPoint(Vector2 start, Vector2 end, float along, float bend);
};
