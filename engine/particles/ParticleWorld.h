#pragma once
#include <memory>
#include <vector>

#include "engine/particles/Affine2D.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleTextures.h"

struct SDL_Renderer;

namespace engine {

class Engine;
class ParticleNode;

// Advances every live effect once per frame and draws them.
//
// Screen space is the 720 x 1280 design space, y down. Two layers are drawn by
// the world's own draw hook, world first:
//  - worldRoot(): world space. One unit is one design pixel, the origin is the
//    centre of the design space and y points up, so world (20, -64) shows at
//    design pixel (380, 704).
//  - uiRoot(): the UI toolkit's root. Units are UI design pixels with y up and
//    the origin at the top-left corner: a UI point (x, y) is local (x, -y).
// Effects hosted by a UI graph stay roots of their own and are drawn by the
// toolkit in its own order with Draw(renderer, node, transform, alpha).
class ParticleWorld {
public:
    ParticleWorld();  // becomes the current world
    ~ParticleWorld();
    ParticleWorld(const ParticleWorld&) = delete;
    ParticleWorld& operator=(const ParticleWorld&) = delete;

    static ParticleWorld* Current();

    // A world that lives as long as the engine: advanced in frame step 5 and
    // its layers drawn by a draw hook. Install it after the UI so the layers
    // come out above the windows.
    static ParticleWorld& Install(Engine& engine);

    void Advance(float dt);

    // Draws one node tree; `toScreen` maps its root's space onto the screen.
    void Draw(SDL_Renderer* renderer, const ParticleNode& node, const Affine2D& toScreen, float alpha = 1);
    // The world layer, then the UI-root layer.
    void DrawLayers(SDL_Renderer* renderer);

    ParticleNode& worldRoot() { return *worldRoot_; }
    ParticleNode& uiRoot() { return *uiRoot_; }
    static Affine2D WorldToScreen() { return Affine2D::Translate(360, 640) * Affine2D::Scale(1, -1); }
    static Affine2D UiToScreen() { return Affine2D::Scale(1, -1); }

    // Roots advanced each frame, the two layers included.
    size_t rootCount() const { return roots_.size(); }
    // Geometry calls made by the last Draw or DrawLayers.
    int lastDrawCalls() const { return batch_.drawCalls(); }
    // Before the renderer is destroyed.
    void ReleaseTextures() { textures_.Release(); }

private:
    friend class ParticleNode;
    std::vector<ParticleNode*> roots_;
    ParticleTextures textures_;
    ParticleBatch batch_;
    std::unique_ptr<ParticleNode> worldRoot_;
    std::unique_ptr<ParticleNode> uiRoot_;
};

}  // namespace engine
