#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/EffectDef.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleTrail.h"

namespace engine {

class ParticleBatch;
class ParticleWorld;
struct Affine2D;

// A node of an effect instance in the particle scene: a name, a parent, a
// local position and a non-uniform local scale (particle sizes and speeds
// follow it), an active flag, children, and the emitters and trail it carries.
//
// Ownership is separate from the tree: an instance owns the nodes it was built
// with, and SetParent only links. Destroying a node unlinks it from its parent
// and lets its linked children go free, so either side may die first.
//
// Every root (a node without a parent) is advanced once per frame by the
// current ParticleWorld. Particles and trail points live in the root's space:
// the space the root's own position is given in.
class ParticleNode {
public:
    explicit ParticleNode(std::string name = {});
    ~ParticleNode();
    ParticleNode(const ParticleNode&) = delete;
    ParticleNode& operator=(const ParticleNode&) = delete;

    // A new instance of the effect resource at `path`; an empty node (logged)
    // when it is missing or malformed. Never null.
    static std::unique_ptr<ParticleNode> Instantiate(const std::string& path);
    static std::unique_ptr<ParticleNode> Build(const EffectDef::Node& def);

    const std::string& name() const { return name_; }

    // Tree.
    ParticleNode* parent() const { return parent_; }
    void SetParent(ParticleNode* parent);  // null makes it a root
    ParticleNode* CreateChild(std::string name);  // owned by this node
    size_t childCount() const { return children_.size(); }
    ParticleNode* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    ParticleNode* Find(std::string_view name) const;  // a direct child

    // Placement.
    void SetLocalPosition(float x, float y) { x_ = x; y_ = y; }
    float localX() const { return x_; }
    float localY() const { return y_; }
    void SetLocalScale(float sx, float sy) { sx_ = sx; sy_ = sy; }
    float scaleX() const { return sx_; }
    float scaleY() const { return sy_; }
    // An inactive node and everything below it neither advance nor draw.
    void SetActive(bool active) { active_ = active; }
    bool activeSelf() const { return active_; }

    // Playback of every emitter in this node and below.
    void Play();
    void Stop();   // no more emission; live particles finish
    void Clear();  // live particles and trail points removed
    void SetStartColor(const Rgba& c);

    // This node's own parts.
    const std::vector<std::unique_ptr<ParticleEmitter>>& emitters() const { return emitters_; }
    ParticleTrail* trail() const { return trail_.get(); }
    // The first trail in this node or below (null when none).
    ParticleTrail* FindTrail() const;

    // Live particles in this node and below.
    int particleCount() const;
    // Emitting, or particles or trail points still alive, here or below.
    bool alive() const;
    // Something of this node or below would be drawn now (active and alive).
    bool showing() const;

    // Roots are advanced by the world; tests and tools may call it directly.
    void Advance(float dt);
    // `toScreen` maps the root's space onto the screen.
    void Draw(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const;

private:
    friend class ParticleWorld;
    void AdvanceAt(float dt, const NodePlacement& parent);
    void DrawSelf(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const;
    void Register();
    void Unregister();

    std::string name_;
    ParticleNode* parent_ = nullptr;
    std::vector<ParticleNode*> children_;
    std::vector<std::unique_ptr<ParticleNode>> owned_;
    float x_ = 0, y_ = 0, sx_ = 1, sy_ = 1;
    bool active_ = true;
    std::vector<std::unique_ptr<ParticleEmitter>> emitters_;
    std::unique_ptr<ParticleTrail> trail_;
    ParticleWorld* world_ = nullptr;  // set while registered there as a root
    size_t rootIndex_ = 0;
};

}  // namespace engine
