/*
 * Loads a particle effect at the first play, then only moves and replays it, with its return to
 * the pool set for one second later.
 */
#include "games/dormant/PopEffectBase.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleNode.h"
#include "framework/pools/PoolsMgr.h"

static void Gather(engine::ParticleNode* n, std::vector<engine::ParticleEmitter*>& out) {
    for (auto& e : n->emitters()) out.push_back(e.get());
    for (size_t i = 0; i < n->childCount(); ++i) Gather(n->child(i), out);
}

void PopEffectBase::SetValue(Vector2 pos) {
    if (!_CacheTran) {
        _CacheTran = Load();
        Gather(_CacheTran, sys);
        AttachUi(0, 0);
        _CacheTran->SetLocalScale(0.04f, 0.04f);
    }
    const uint32_t lease = PoolLease();
    // Carries the lease of this play, so the return names that lease and not a later one.
    cb = [this, lease] { PoolsMgr::Reset(this, lease); };
    AttachUi(pos.x, -pos.y);
    Show();
    ReturnLater(1.0f);
}
