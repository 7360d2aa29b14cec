/*
 * Plays an effect fetched from its pool through PlayUiLocal, which also times the return; if the
 * fetch fails, it logs and returns null.
 */
#include "framework/effects/Victory_Right.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

Victory_Right* Victory_Right::Get(Vector2 pos, float x, float y) {
    auto* e = dynamic_cast<Victory_Right*>(PoolsMgr::Get(PoolType::Victory_Right));
    if (!e) {
        engine::Log::Error("Victory_Right: its pool gave no effect");
        return nullptr;
    }
    e->PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return e;
}
