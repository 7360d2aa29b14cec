#pragma once
#include <memory>

namespace engine { class ParticleNode; }
namespace gui { class GGraph; }

// Shows a particle effect inside a UI graph, drawn in the UI's order (under
// windows above it, clipped like its parent, faded with it).
class GraphEffectHost {
public:
    // The effect sits at the graph's centre and moves with it; its particles
    // live in the graph's space. The graph holds the effect: it is destroyed
    // with the graph (or when another effect is hosted there).
    static void HostAtCentre(const std::shared_ptr<gui::GGraph>& graph, std::shared_ptr<engine::ParticleNode> fx);
    // The effect is a root in the UI's y-up design space whose position its
    // owner moves (so a trail follows); the graph only decides when it is drawn.
    static void HostInUiSpace(const std::shared_ptr<gui::GGraph>& graph, std::shared_ptr<engine::ParticleNode> fx);
};
