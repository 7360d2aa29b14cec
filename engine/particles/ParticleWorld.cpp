/*
 * Owns the two layer nodes, the texture cache and the batch, and hooks them into the engine's
 * frame. Advance steps the registered roots, while both draw calls wrap their nodes in one Begin
 * and Flush of the shared batch.
 */
#include "engine/particles/ParticleWorld.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleNode.h"

namespace engine {

namespace {
ParticleWorld* gCurrent = nullptr;
}

ParticleWorld* ParticleWorld::Current() { return gCurrent; }

ParticleWorld::ParticleWorld() {
    // Set before the layers are made, so Current() already gives this world while their
    // constructors run.
    gCurrent = this;
    worldRoot_ = std::make_unique<ParticleNode>("world");
    uiRoot_ = std::make_unique<ParticleNode>("ui");
}

ParticleWorld::~ParticleWorld() {
    // Nodes freed from here on must not come back to this world.
    if (gCurrent == this) gCurrent = nullptr;
    worldRoot_.reset();
    uiRoot_.reset();
    // The roots still listed are not owned here and may outlive the world, so they only lose their
    // pointer to it.
    for (ParticleNode* n : roots_) n->world_ = nullptr;
    roots_.clear();
}

ParticleWorld& ParticleWorld::Install(Engine& engine) {
    auto world = std::make_shared<ParticleWorld>();
    // The hooks share ownership, which keeps the world alive after Install returns.
    engine.AddParticleHook([world](double dt) { world->Advance(static_cast<float>(dt)); });
    // The layers change the picture while they show something, and once more
    // when they stop (what they drew goes).
    auto shown = std::make_shared<bool>(false);
    engine.AddDrawHook([world](SDL_Renderer* r) { world->DrawLayers(r); },
                       [world, shown](SDL_Renderer*) {
                           // For showing states true, false, false this reports true, true, false.
                           bool now = world->worldRoot().showing() || world->uiRoot().showing();
                           bool changed = now || *shown;
                           *shown = now;
                           return changed;
                       });
    return *world;
}

void ParticleWorld::Advance(float dt) {
    // Indexed, with the size read each pass, so a root appended during the loop cannot invalidate
    // it and is advanced in the same frame.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->Advance(dt);
}

void ParticleWorld::Draw(SDL_Renderer* renderer, const ParticleNode& node, const Affine2D& toScreen, float alpha) {
    batch_.Begin(renderer, &textures_);
    node.Draw(batch_, toScreen, alpha);
    batch_.Flush();
}

void ParticleWorld::DrawLayers(SDL_Renderer* renderer) {
    batch_.Begin(renderer, &textures_);
    worldRoot_->Draw(batch_, WorldToScreen(), 1);
    uiRoot_->Draw(batch_, UiToScreen(), 1);
    batch_.Flush();
}

}  // namespace engine
