#pragma once
#include <vector>

#include "engine/particles/Rgba.h"

namespace engine {

// A piecewise-linear colour ramp over normalised life t in [0, 1]. No keys means white.
class Gradient {
public:
    struct Key { float t; Rgba c; };
    std::vector<Key> keys;  // sorted by t

    Rgba Evaluate(float t) const {
        if (keys.empty()) return {};
        if (t <= keys.front().t) return keys.front().c;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].t) {
                const Key& k0 = keys[i - 1];
                const Key& k1 = keys[i];
                float span = k1.t - k0.t;
                return span > 0 ? Rgba::Lerp(k0.c, k1.c, (t - k0.t) / span) : k1.c;
            }
        }
        return keys.back().c;
    }
};

}  // namespace engine
