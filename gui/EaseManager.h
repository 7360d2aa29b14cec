#pragma once
#include <string>

#include "gui/EaseType.h"

namespace gui {

class EaseManager {
public:
    // The eased ratio for time t of duration d (0 at t = 0, 1 at t = d).
    static float Evaluate(EaseType type, float t, float d);
    // "quadOut", "QuadOut", "Quad.Out" and "quad_out" all name QuadOut; false when unknown.
    static bool Parse(const std::string& name, EaseType& out);
};

}  // namespace gui
