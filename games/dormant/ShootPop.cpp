/*
 * Plays a pooled shot pop at a point, registering the pool's creator before the first request. The
 * caller gets null when the pool gives nothing.
 */
#include "games/dormant/ShootPop.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

ShootPop* ShootPop::Play(Vector2 pos) {
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::ShootPop, [] { return static_cast<IPool*>(new ShootPop()); });
        return true;
    }();
    (void)registered;
    auto* p = dynamic_cast<ShootPop*>(PoolsMgr::Get(PoolType::ShootPop));
    if (!p) {
        engine::Log::Error("ShootPop: its pool gave nothing");
        return nullptr;
    }
    p->SetValue(pos);
    return p;
}
