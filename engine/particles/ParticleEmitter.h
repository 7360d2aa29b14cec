#pragma once
#include <vector>

#include "engine/particles/EffectDef.h"

namespace engine {

class ParticleBatch;
struct Affine2D;

// Where a node sits in its tree's root space: a scale then a translation
// (nodes neither rotate nor shear).
struct NodePlacement {
    float sx = 1, sy = 1, tx = 0, ty = 0;
};

// One emitter of an effect instance. Particles live in the root space of the
// tree, so a moving node leaves them behind; the node's scale at the moment a
// particle is born sizes it, its speed and its gravity.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const EffectDef::Emitter& def);

    // Starts a new emission cycle unless one is running; live particles stay.
    void Play();
    // No more emission; live particles finish their lives.
    void Stop() { emitting_ = false; }
    // Removes every live particle; emission is left as it is.
    void Clear() { particles_.clear(); }
    void SetStartColor(const Rgba& c) { startColor_ = c; hasStartColor_ = true; }

    void Advance(float dt, const NodePlacement& at);
    void Draw(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const;

    bool emitting() const { return emitting_; }
    bool alive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    int capacity() const { return capacity_; }
    const EffectDef::Emitter& def() const { return def_; }

    struct Particle {
        float x, y, vx, vy;
        float age, life;
        float size, rot, spin;
        float sx, sy;  // the node's scale at birth
        Rgba color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void Emit(int n, const NodePlacement& at);

    EffectDef::Emitter def_;
    std::vector<Particle> particles_;  // reserved once; never grows past capacity_
    int capacity_ = 0;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    size_t nextBurst_ = 0;
    float rateCarry_ = 0;
    Rgba startColor_;
    bool hasStartColor_ = false;
};

}  // namespace engine
