/*
 * Takes an effect from its pool and lets PlayUiLocal place it, show it and time its return;
 * without one it logs and gives null.
 */
#include "framework/effects/SmallStarEffect.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

SmallStarEffect* SmallStarEffect::Get(Vector2 pos, float x, float y) {
    auto* e = dynamic_cast<SmallStarEffect*>(PoolsMgr::Get(PoolType::SmallStarEffect));
    if (!e) {
        engine::Log::Error("SmallStarEffect: its pool gave no effect");
        return nullptr;
    }
    e->PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return e;
}
