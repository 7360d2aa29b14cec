#pragma once
#include <vector>

#include "engine/particles/EffectDef.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

class ParticleBatch;
struct Affine2D;

// A ribbon behind a moving node: points dropped in root space as the node
// moves, each fading out over the trail's time.
class ParticleTrail {
public:
    explicit ParticleTrail(const EffectDef::Trail& def);

    // While false no new points are laid; the old ones still fade.
    bool emitting = true;

    void Clear() { count_ = 0; }
    void Advance(float dt, const NodePlacement& at);
    void Draw(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const;

    int pointCount() const { return count_; }
    struct Point { float x, y, age, width; };
    // i = 0 is the newest point.
    const Point& point(int i) const;
    const EffectDef::Trail& def() const { return def_; }

private:
    EffectDef::Trail def_;
    std::vector<Point> ring_;  // fixed size; the oldest is overwritten when full
    int head_ = 0;             // index of the newest point
    int count_ = 0;
};

}  // namespace engine
