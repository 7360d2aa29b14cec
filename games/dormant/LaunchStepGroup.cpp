/*
 * Takes step groups from a pool and applies their queued removals, which the loop running the
 * steps asks for once its walk is over.
 */
#include "games/dormant/LaunchStepGroup.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

LaunchStepGroup* LaunchStepGroup::Get() {
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::LaunchStepGroup, [] { return static_cast<IPool*>(new LaunchStepGroup()); });
        return true;
    }();
    (void)registered;
    auto* g = dynamic_cast<LaunchStepGroup*>(PoolsMgr::Get(PoolType::LaunchStepGroup));
    if (!g) engine::Log::Error("LaunchStepGroup: its pool gave nothing");
    return g;
}

void LaunchStepGroup::TrueRemove() {
    while (!_RemoveQueues.empty()) {
        ILaunchStep* s = _RemoveQueues.front();
        _RemoveQueues.pop_front();
        // A step that is no longer in the list is skipped.
        auto it = std::find(_Steps.begin(), _Steps.end(), s);
        if (it != _Steps.end()) _Steps.erase(it);
    }
}

void LaunchStepGroup::Reset() {
    _Status = LaunchStatus::Begin;
    // Only the pointers go; the steps belong to their own pools.
    _Steps.clear();
    _RemoveQueues.clear();
}
