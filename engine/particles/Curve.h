#pragma once
#include <vector>

namespace engine {

// A piecewise-linear function of normalised life t in [0, 1]. No keys means 1.
class Curve {
public:
    struct Key { float t; float v; };
    std::vector<Key> keys;  // sorted by t

    float Evaluate(float t) const {
        if (keys.empty()) return 1.0f;
        if (t <= keys.front().t) return keys.front().v;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].t) {
                const Key& k0 = keys[i - 1];
                const Key& k1 = keys[i];
                float span = k1.t - k0.t;
                return span > 0 ? k0.v + (k1.v - k0.v) * (t - k0.t) / span : k1.v;
            }
        }
        return keys.back().v;
    }
};

}  // namespace engine
