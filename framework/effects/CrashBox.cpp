/*
 * Plays all particle systems of a loaded instance together. Prepare collects them once from the
 * whole node tree, and later uses replay the same list.
 */
#include "framework/effects/CrashBox.h"

#include "engine/particles/ParticleNode.h"

static void Gather(engine::ParticleNode* n, std::vector<engine::ParticleEmitter*>& out) {
    for (auto& e : n->emitters()) out.push_back(e.get());
    for (size_t i = 0; i < n->childCount(); ++i) Gather(n->child(i), out);
}

void CrashBox::Prepare() {
    // Gathering a second time would list each system twice.
    if (com) return;
    com = Load();
    Gather(com, sys);
}

CrashBox* CrashBox::SetValue(Vector2 xy) {
    Prepare();
    AttachUi(xy.x, -xy.y);
    for (size_t i = 0; i < sys.size(); ++i) sys[i]->Play();
    ReturnLater();
    return this;
}
