/*
 * Builds effect instances as trees of nodes and passes playback, time and drawing down them. Links
 * in children_ decide what is advanced and drawn, while owned_ decides what is destroyed, and the
 * two may differ. A node without a parent registers with the current ParticleWorld, and SetParent
 * keeps that registration in step with the link. AdvanceAt composes placements on the way down, so
 * particles are already in root space when DrawSelf runs.
 */
#include "engine/particles/ParticleNode.h"

#include <algorithm>

#include "engine/particles/EffectParser.h"
#include "engine/particles/ParticleWorld.h"

namespace engine {

ParticleNode::ParticleNode(std::string name) : name_(std::move(name)) { Register(); }

ParticleNode::~ParticleNode() {
    // Losing a parent may register this node as a root, so Unregister has to come after it.
    SetParent(nullptr);
    Unregister();
    // Children linked from elsewhere become roots; owned ones go with us.
    while (!children_.empty()) children_.back()->SetParent(nullptr);
    owned_.clear();
}

std::unique_ptr<ParticleNode> ParticleNode::Instantiate(const std::string& path) {
    // The temporary Result lives until Build returns, and each ParticleEmitter copies its
    // definition.
    return Build(EffectParser::Load(path).def.root);
}

std::unique_ptr<ParticleNode> ParticleNode::Build(const EffectDef::Node& def) {
    auto n = std::make_unique<ParticleNode>(def.name);
    n->x_ = def.x;
    n->y_ = def.y;
    n->sx_ = def.scaleX;
    n->sy_ = def.scaleY;
    n->active_ = def.active;
    for (auto& e : def.emitters) n->emitters_.push_back(std::make_unique<ParticleEmitter>(e));
    if (def.trail) n->trail_ = std::make_unique<ParticleTrail>(*def.trail);
    for (auto& c : def.children) {
        auto child = Build(c);
        // The child may have registered as a root when constructed; linking it takes it off the
        // world's list again.
        child->SetParent(n.get());
        n->owned_.push_back(std::move(child));
    }
    return n;
}

void ParticleNode::Register() {
    // Guards against a second entry for the same node. Without a current world the node stays
    // unregistered, and its owner has to call Advance.
    if (world_ || parent_) return;
    if (ParticleWorld* w = ParticleWorld::Current()) {
        world_ = w;
        rootIndex_ = w->roots_.size();
        w->roots_.push_back(this);
    }
}

void ParticleNode::Unregister() {
    if (!world_) return;
    auto& roots = world_->roots_;
    ParticleNode* last = roots.back();
    // Removes in constant time by moving the last root into the gap: taking A from A, B, C leaves
    // C, B, and C's index becomes 0. The order of roots is therefore not stable.
    roots[rootIndex_] = last;
    last->rootIndex_ = rootIndex_;
    roots.pop_back();
    world_ = nullptr;
}

void ParticleNode::SetParent(ParticleNode* parent) {
    if (parent == parent_) return;
    // A node may not become its own ancestor.
    for (ParticleNode* p = parent; p; p = p->parent_)
        if (p == this) return;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    // Must be set before Register, which refuses a node that has a parent.
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        Unregister();
    } else {
        Register();
    }
}

ParticleNode* ParticleNode::CreateChild(std::string name) {
    auto child = std::make_unique<ParticleNode>(std::move(name));
    ParticleNode* raw = child.get();
    // Linking a created child elsewhere later does not transfer ownership: it still dies with this
    // node.
    raw->SetParent(this);
    owned_.push_back(std::move(child));
    return raw;
}

ParticleNode* ParticleNode::Find(std::string_view name) const {
    for (ParticleNode* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Reaches inactive nodes too; their emitters are armed and start once the node is active and
// advanced.
void ParticleNode::Play() {
    for (auto& e : emitters_) e->Play();
    for (ParticleNode* c : children_) c->Play();
}

// Trails are not touched: one whose `emitting` flag is set goes on, and keeps alive() true.
void ParticleNode::Stop() {
    for (auto& e : emitters_) e->Stop();
    for (ParticleNode* c : children_) c->Stop();
}

void ParticleNode::Clear() {
    for (auto& e : emitters_) e->Clear();
    if (trail_) trail_->Clear();
    for (ParticleNode* c : children_) c->Clear();
}

// Applies to the nodes linked at this moment; a child added later keeps its own colours.
void ParticleNode::SetStartColor(const Rgba& col) {
    for (auto& e : emitters_) e->SetStartColor(col);
    for (ParticleNode* c : children_) c->SetStartColor(col);
}

ParticleTrail* ParticleNode::FindTrail() const {
    if (trail_) return trail_.get();
    for (ParticleNode* c : children_)
        if (ParticleTrail* t = c->FindTrail()) return t;
    return nullptr;
}

int ParticleNode::particleCount() const {
    int n = 0;
    for (auto& e : emitters_) n += e->particleCount();
    for (ParticleNode* c : children_) n += c->particleCount();
    return n;
}

// Ignores active_, unlike showing(), so a frozen branch with live particles still counts as alive.
bool ParticleNode::alive() const {
    for (auto& e : emitters_)
        if (e->alive()) return true;
    if (trail_ && (trail_->emitting || trail_->pointCount() > 0)) return true;
    for (ParticleNode* c : children_)
        if (c->alive()) return true;
    return false;
}

bool ParticleNode::showing() const {
    if (!active_) return false;
    for (auto& e : emitters_)
        if (e->particleCount() > 0) return true;
    if (trail_ && trail_->pointCount() > 0) return true;
    for (ParticleNode* c : children_)
        if (c->showing()) return true;
    return false;
}

void ParticleNode::Advance(float dt) { AdvanceAt(dt, NodePlacement{}); }

void ParticleNode::AdvanceAt(float dt, const NodePlacement& p) {
    if (!active_) return;
    // A root at (100, 200) with scale (2, 0.5) puts a child at (10, 20) with scale (1, 3) at (120,
    // 210) with scale (2, 1.5).
    NodePlacement at{p.sx * sx_, p.sy * sy_, p.tx + p.sx * x_, p.ty + p.sy * y_};
    for (auto& e : emitters_) e->Advance(dt, at);
    if (trail_) trail_->Advance(dt, at);
    // By index: nothing here changes the tree, but stay safe if it ever does.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->AdvanceAt(dt, at);
}

void ParticleNode::Draw(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const {
    // An inactive ancestor hides the whole branch.
    for (const ParticleNode* p = parent_; p; p = p->parent_)
        if (!p->active_) return;
    DrawSelf(batch, toScreen, alpha);
}

void ParticleNode::DrawSelf(ParticleBatch& batch, const Affine2D& toScreen, float alpha) const {
    if (!active_) return;
    // Submission order sets the layering: the trail lies beneath this node's particles, and
    // children come on top.
    if (trail_) trail_->Draw(batch, toScreen, alpha);
    for (auto& e : emitters_) e->Draw(batch, toScreen, alpha);
    for (ParticleNode* c : children_) c->DrawSelf(batch, toScreen, alpha);
}

}  // namespace engine
