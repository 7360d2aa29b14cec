/*
 * Simulates and draws the particles of one emitter. Advance first ages and moves the live
 * particles, then runs the emission clock, which calls Emit for due bursts and for the steady
 * rate. Emit fixes a particle's random values, scale and colour at birth, and Draw evaluates the
 * over-life curves from its age. Play only arms the clock, so nothing appears until Advance gets a
 * positive step.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/particles/Affine2D.h"
#include "engine/particles/ParticleBatch.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// An empty or reversed range yields min and draws no random number.
float Pick(const EffectDef::Range& r) { return r.max > r.min ? Random::Range(r.min, r.max) : r.min; }
}  // namespace

ParticleEmitter::ParticleEmitter(const EffectDef::Emitter& def) : def_(def) {
    if (def_.max > 0) {
        capacity_ = def_.max;
    } else {
        // Enough for the steady stream plus the bursts of every cycle a particle can outlive.
        double bursts = 0;
        for (auto& b : def_.bursts) bursts += b.count;
        // For example, rate 100, lifetime 0.5, duration 1 and a looping burst of 10 give 2 cycles
        // and 50 + 1 + 10 * 2 = 71 slots.
        double cycles = def_.loop ? std::ceil(def_.lifetime.max / def_.duration) + 1 : 1;
        double n = std::ceil(def_.rate * def_.lifetime.max) + 1 + bursts * cycles;
        capacity_ = static_cast<int>(std::clamp(n, 1.0, 100000.0));
    }
    // Emit indexes this list, so it must hold at least one colour.
    if (def_.colors.empty()) def_.colors.push_back(Rgba{});
    particles_.reserve(static_cast<size_t>(capacity_));
}

void ParticleEmitter::Play() {
    if (emitting_) return;
    emitting_ = true;
    // The delay is rearmed by each Play, but not when a loop wraps round.
    delayLeft_ = def_.delay;
    cycleTime_ = 0;
    nextBurst_ = 0;
    rateCarry_ = 0;
}

void ParticleEmitter::Advance(float dt, const NodePlacement& at) {
    if (dt < 0) dt = 0;
    // Age and move the live ones; the dead are swapped out (order does not matter).
    const float damp = def_.drag > 0 ? std::exp(-def_.drag * dt) : 1.0f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // `i` stays put, so the particle moved into this slot is still aged in this pass.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.vx = p.vx * damp + def_.gravityX * p.sx * dt;
        p.vy = p.vy * damp + def_.gravityY * p.sy * dt;
        // Position uses the velocity just updated, and the node tests rely on that order.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.rot += p.spin * dt;
        ++i;
    }
    if (!emitting_) return;
    float left = dt;
    if (delayLeft_ > 0) {
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        // Time left over after the delay goes into the cycle: a 0.1 s step with 0.04 s of delay
        // left emits for 0.06 s.
        left -= used;
        if (delayLeft_ > 0) return;
    }
    // Bursts fire once the cycle clock has passed their time.
    while (emitting_ && left > 0) {
        // A long step is cut at the cycle's end and may run several cycles: 1 s over a 0.25 s loop
        // makes four. The duration must be above 0, or a looping emitter would never use up
        // `left`.
        float toEnd = def_.duration - cycleTime_;
        float step = std::min(left, toEnd);
        // Taking the duration itself keeps rounding from leaving the clock just short of the end.
        float end = step == toEnd ? def_.duration : cycleTime_ + step;
        while (nextBurst_ < def_.bursts.size() && def_.bursts[nextBurst_].time < end) {
            Emit(def_.bursts[nextBurst_].count, at);
            ++nextBurst_;
        }
        // The fraction is carried over: rate 50 at 0.016 s adds 0.8, so the first step emits none
        // and the second emits one, leaving 0.6.
        rateCarry_ += def_.rate * step;
        if (rateCarry_ >= 1) {
            int n = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(n);
            Emit(n, at);
        }
        cycleTime_ = end;
        left -= step;
        if (cycleTime_ >= def_.duration) {
            if (def_.loop) {
                cycleTime_ = 0;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleEmitter::Emit(int n, const NodePlacement& at) {
    const float half = def_.spread * 0.5f;
    for (int k = 0; k < n; ++k) {
        if (static_cast<int>(particles_.size()) >= capacity_) return;  // full: the rest are dropped
        Particle p;
        float ox = 0, oy = 0;
        if (def_.radius > 0) {
            float a = Random::Range(0.0f, 360.0f) * kDegToRad;
            // The square root spreads births evenly over the disc: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the area.
            float r = def_.radius * std::sqrt(Random::value());
            ox = std::cos(a) * r;
            oy = std::sin(a) * r;
        }
        p.x = at.tx + ox * at.sx;
        p.y = at.ty + oy * at.sy;
        float dir = (def_.direction + (half > 0 ? Random::Range(-half, half) : 0.0f)) * kDegToRad;
        float speed = Pick(def_.speed);
        p.vx = std::cos(dir) * speed * at.sx;
        p.vy = std::sin(dir) * speed * at.sy;
        p.age = 0;
        p.life = Pick(def_.lifetime);
        p.size = Pick(def_.size);
        p.rot = Pick(def_.rotation);
        p.spin = Pick(def_.spin);
        p.sx = at.sx;
        p.sy = at.sy;
        if (hasStartColor_) p.color = startColor_;
        else if (def_.colors.size() == 1) p.color = def_.colors[0];
        else p.color = def_.colors[static_cast<size_t>(Random::Range(0, static_cast<int>(def_.colors.size())))];
        particles_.push_back(p);
    }
}

void ParticleEmitter::Draw(ParticleBatch& batch, const Affine2D& m, float alpha) const {
    // Returning before Use keeps an emitter with nothing to show from splitting the batch's
    // current run.
    if (particles_.empty() || alpha <= 0) return;
    const float aspect = batch.Use(def_.image, def_.blend);
    for (const Particle& p : particles_) {
        // Advance removes particles once age reaches life, so t stays below 1.
        float t = p.age / p.life;
        Rgba c = p.color * def_.colorOverLife.Evaluate(t);
        c.a *= alpha;
        if (c.a < 1.0f / 255.0f) continue;
        float size = p.size * def_.sizeOverLife.Evaluate(t);
        if (size <= 0) continue;
        float deg = p.rot;
        // A particle at rest has no heading, so it keeps its plain rotation.
        if (def_.align && (p.vx != 0 || p.vy != 0)) deg += std::atan2(p.vy, p.vx) / kDegToRad;
        float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
        // `size` is the full width and the height follows the picture: size 8 with aspect 2 gives
        // half axes of 4 and 8 at scale 1. The scale acts along the picture's own axes, before
        // rotation.
        float w = size * 0.5f * p.sx, h = size * aspect * 0.5f * p.sy;
        // Half axes in root space, then onto the screen.
        float ux = cs * w, uy = sn * w;
        float vx = -sn * h, vy = cs * h;
        batch.Quad(m.X(p.x, p.y), m.Y(p.x, p.y), m.DX(ux, uy), m.DY(ux, uy), m.DX(vx, vy), m.DY(vx, vy), c);
    }
}

}  // namespace engine
