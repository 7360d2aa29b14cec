/*
 * Fetches an effect from its pool and has PlayUiLocal show it and time its return; a failed fetch
 * is logged and gives null.
 */
#include "framework/effects/Victory_Left.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

Victory_Left* Victory_Left::Get(Vector2 pos, float x, float y) {
    auto* e = dynamic_cast<Victory_Left*>(PoolsMgr::Get(PoolType::Victory_Left));
    if (!e) {
        engine::Log::Error("Victory_Left: its pool gave no effect");
        return nullptr;
    }
    e->PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return e;
}
