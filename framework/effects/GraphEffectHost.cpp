/*
 * Draws a particle node from a graph's draw hook, so the UI's own drawing order decides when it
 * appears. Both hosting ways store a hook that owns the node and differ only in the transform they
 * pass to DrawNode.
 */
#include "framework/effects/GraphEffectHost.h"

#include <SDL.h>

#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"
#include "gui/DrawContext.h"
#include "gui/GGraph.h"

namespace {

engine::Affine2D ToAffine2D(const gui::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void DrawNode(gui::DrawContext& dc, const engine::ParticleNode& fx, const engine::Affine2D& toScreen, float alpha) {
    engine::ParticleWorld* world = engine::ParticleWorld::Current();
    if (!world || !dc.renderer()) return;
    // The particle batch sets the renderer's blend mode; the UI draws on after it.
    SDL_BlendMode saved = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(dc.renderer(), &saved);
    world->Draw(dc.renderer(), fx, toScreen, alpha);
    SDL_SetRenderDrawBlendMode(dc.renderer(), saved);
}

}  // namespace

void GraphEffectHost::HostAtCentre(const std::shared_ptr<gui::GGraph>& graph,
                                   std::shared_ptr<engine::ParticleNode> fx) {
    if (!graph || !fx) return;
    // The graph stores this hook, so a strong pointer to itself would keep it alive for good.
    std::weak_ptr<gui::GGraph> weak = graph;
    graph->SetDrawHook([fx, weak](gui::DrawContext& dc, const gui::Affine& m, float alpha) {
        auto g = weak.lock();
        if (!g) return;
        // The y flip applies first, then the shift to the centre, then the graph's own matrix. In
        // a 100 by 100 graph the particle point (0, 10) lands at (50, 40).
        engine::Affine2D at = ToAffine2D(m) * engine::Affine2D::Translate(g->width() / 2, g->height() / 2) *
                              engine::Affine2D::Scale(1, -1);
        DrawNode(dc, *fx, at, alpha);
    });
}

void GraphEffectHost::HostInUiSpace(const std::shared_ptr<gui::GGraph>& graph,
                                    std::shared_ptr<engine::ParticleNode> fx) {
    if (!graph || !fx) return;
    graph->SetDrawHook([fx](gui::DrawContext& dc, const gui::Affine&, float alpha) {
        DrawNode(dc, *fx, engine::ParticleWorld::UiToScreen(), alpha);
    });
}
