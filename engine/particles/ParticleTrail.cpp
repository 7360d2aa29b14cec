/*
 * Keeps a moving node's recent positions in a ring buffer and turns them into a textured ribbon.
 * Advance ages the points, drops the expired ones and then may lay a new one; Draw walks from
 * newest to oldest and joins neighbouring points with two triangles.
 */
#include "engine/particles/ParticleTrail.h"

#include <cmath>

#include "engine/particles/Affine2D.h"
#include "engine/particles/ParticleBatch.h"

namespace engine {

// At least two slots, since Draw needs two points to make a ribbon.
ParticleTrail::ParticleTrail(const EffectDef::Trail& def)
    : emitting(def.emitting), def_(def), ring_(static_cast<size_t>(def.points < 2 ? 2 : def.points)) {}

const ParticleTrail::Point& ParticleTrail::point(int i) const {
    int n = static_cast<int>(ring_.size());
    // Adding n before the second modulo keeps the index positive: with head_ 1, i 3 and n 8, -2
    // becomes slot 6.
    return ring_[static_cast<size_t>(((head_ - i) % n + n) % n)];
}

void ParticleTrail::Advance(float dt, const NodePlacement& at) {
    if (dt < 0) dt = 0;
    const int n = static_cast<int>(ring_.size());
    for (int i = 0; i < count_; ++i) ring_[static_cast<size_t>(((head_ - i) % n + n) % n)].age += dt;
    // The oldest points sit at the end of the list.
    while (count_ > 0 && point(count_ - 1).age >= def_.time) --count_;
    if (!emitting) return;
    float width = (std::fabs(at.sx) + std::fabs(at.sy)) * 0.5f;
    if (count_ > 0) {
        const Point& last = point(0);
        float dx = at.tx - last.x, dy = at.ty - last.y;
        // The spacing grows with the node's scale: minDistance 4 at scale 2 asks for a move of 8.
        // At 0, every call lays a point.
        float min = def_.minDistance * width;
        if (dx * dx + dy * dy < min * min) return;
    }
    head_ = (head_ + 1) % n;
    ring_[static_cast<size_t>(head_)] = {at.tx, at.ty, 0, width};
    if (count_ < n) ++count_;
}

void ParticleTrail::Draw(ParticleBatch& batch, const Affine2D& m, float alpha) const {
    if (count_ < 2 || alpha <= 0) return;
    batch.Use(def_.image, def_.blend);
    int prev = -1, prevB = -1;
    for (int i = 0; i < count_; ++i) {
        const Point& p = point(i);
        // The direction along the ribbon from the neighbours, in root space.
        const Point& a = point(i > 0 ? i - 1 : i);
        const Point& b = point(i + 1 < count_ ? i + 1 : i);
        float tx = a.x - b.x, ty = a.y - b.y;
        float len = std::sqrt(tx * tx + ty * ty);
        if (len > 0) { tx /= len; ty /= len; } else { tx = 1; ty = 0; }
        // Stays below 1, because Advance drops points once their age reaches def_.time. With a
        // time of 0 no two points survive together, so the division is never reached.
        float t = p.age / def_.time;
        float half = (def_.widthStart + (def_.widthEnd - def_.widthStart) * t) * p.width * 0.5f;
        float nx = -ty * half, ny = tx * half;
        Rgba c = def_.colorOverLife.Evaluate(t);
        c.a *= alpha;
        // The image is spread by point index, not by distance: five points get 0, 0.25, 0.5, 0.75
        // and 1.
        float u = static_cast<float>(i) / static_cast<float>(count_ - 1);
        int va = batch.Vertex(m.X(p.x + nx, p.y + ny), m.Y(p.x + nx, p.y + ny), c, u, 0);
        int vb = batch.Vertex(m.X(p.x - nx, p.y - ny), m.Y(p.x - nx, p.y - ny), c, u, 1);
        if (prev >= 0) {
            batch.Triangle(prev, va, vb);
            batch.Triangle(prev, vb, prevB);
        }
        prev = va;
        prevB = vb;
    }
}

}  // namespace engine
