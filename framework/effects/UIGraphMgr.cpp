/*
 * Puts a separate "Effect/Block" instance into each of two named graphs of a window, playing it
 * before GraphEffectHost takes it over.
 */
#include "framework/effects/UIGraphMgr.h"

#include "engine/Log.h"
#include "engine/particles/ParticleNode.h"
#include "framework/effects/GraphEffectHost.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"

void UIGraphMgr::SetStarGraph(const std::shared_ptr<gui::GComponent>& p) {
    // A window without the first placeholder is left alone silently; once it has that one, a
    // missing second is worth a warning.
    if (!p || !p->GetChild("imgEffect1")) return;
    for (const char* name : {"imgEffect1", "imgEffect2"}) {
        auto child = p->GetChild(name);
        auto graph = child ? child->asGraph() : nullptr;
        if (!graph) {
            engine::Log::Warning(std::string("UIGraphMgr: ") + p->name() + " has no graph \"" + name +
                                 "\"; its effect is skipped");
            continue;
        }
        std::shared_ptr<engine::ParticleNode> fx = engine::ParticleNode::Instantiate("Effect/Block");
        fx->Play();
        GraphEffectHost::HostAtCentre(graph, std::move(fx));
    }
}
