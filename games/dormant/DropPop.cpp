/*
 * Takes a landing pop from its pool and starts it at the given point. The pool's creator is
 * registered on the first call; null means the pool gave nothing.
 */
#include "games/dormant/DropPop.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

DropPop* DropPop::Play(Vector2 pos) {
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::DropPop, [] { return static_cast<IPool*>(new DropPop()); });
        return true;
    }();
    (void)registered;
    auto* p = dynamic_cast<DropPop*>(PoolsMgr::Get(PoolType::DropPop));
    if (!p) {
        engine::Log::Error("DropPop: its pool gave nothing");
        return nullptr;
    }
    p->SetValue(pos);
    return p;
}
