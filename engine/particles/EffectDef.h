#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/Curve.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/Rgba.h"

namespace engine {

enum class ParticleBlend { Normal, Add };

// A parsed effect resource: a tree of nodes carrying emitters and trails.
// Lengths are in the units of the node's space; angles in degrees, 0 along +x,
// 90 along +y (effect space has y pointing up).
struct EffectDef {
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;  // seconds into the emission cycle, in [0, duration)
        int count = 0;
    };
    struct Emitter {
        std::string image;  // resource path of the particle picture
        ParticleBlend blend = ParticleBlend::Normal;
        float duration = 1;  // one emission cycle, seconds
        bool loop = false;
        float delay = 0;     // seconds after Play before the first cycle
        float rate = 0;      // particles per second
        std::vector<Burst> bursts;  // sorted by time
        int max = 0;         // pool size; 0: worked out from rate, bursts and lifetime
        Range lifetime{1, 1};
        Range speed{0, 0};
        float direction = 90;
        float spread = 360;  // full width of the cone of directions
        float radius = 0;    // spawn inside a disc of this radius
        float gravityX = 0, gravityY = 0;
        float drag = 0;      // fraction of speed lost per second (exponential)
        Range rotation{0, 0};
        Range spin{0, 0};    // degrees per second
        bool align = false;  // rotation follows the direction of motion
        Range size{1, 1};    // width; height follows the picture's aspect
        Curve sizeOverLife;
        std::vector<Rgba> colors{Rgba{}};  // each particle picks one
        Gradient colorOverLife;             // multiplies the start colour
    };
    struct Trail {
        std::string image;
        ParticleBlend blend = ParticleBlend::Add;
        float time = 0.4f;       // seconds a point lives
        float widthStart = 10;   // at the head
        float widthEnd = 0;      // at the tail
        float minDistance = 4;   // a new point once the node moved this far
        int points = 64;
        bool emitting = true;
        Gradient colorOverLife;  // head (0) to tail (1)
    };
    struct Node {
        std::string name;
        float x = 0, y = 0;
        float scaleX = 1, scaleY = 1;
        bool active = true;
        std::vector<Emitter> emitters;
        std::optional<Trail> trail;
        std::vector<Node> children;
    };

    Node root;
};

}  // namespace engine
