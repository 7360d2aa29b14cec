/*
 * Takes a pooled confetti effect and starts it through PlayUiLocal, which also books its return;
 * callers must handle a null result.
 */
#include "framework/effects/EndCaidai.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

EndCaidai* EndCaidai::Get(Vector2 pos, float x, float y) {
    auto* e = dynamic_cast<EndCaidai*>(PoolsMgr::Get(PoolType::EndCaidai));
    if (!e) {
        engine::Log::Error("EndCaidai: its pool gave no effect");
        return nullptr;
    }
    e->PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return e;
}
