/*
 * Routes requests and returns to one pool per type through a process-wide instance.
 * RegisterCreator must come before a type's first successful Get, because Get builds the pool from
 * the stored creator; a return only looks up a pool that already exists. The lease overload checks
 * ownership and then takes the same path as the plain return.
 */
#include "framework/pools/PoolsMgr.h"

#include <string>

#include "engine/Log.h"
#include "framework/pools/PoolsGeneral.h"

PoolsMgr* PoolsMgr::Inst() {
    // Never destroyed: pooled objects stay valid until the process ends.
    static PoolsMgr* inst = new PoolsMgr();
    return inst;
}

PoolBase* PoolsMgr::FindPool(PoolType type) const {
    auto i = static_cast<size_t>(type);
    if (static_cast<int32_t>(type) < 0 || i >= pools_.size()) return nullptr;
    return pools_[i].get();
}

PoolBase* PoolsMgr::PoolFor(PoolType type) {
    if (static_cast<int32_t>(type) < 0) return nullptr;
    auto i = static_cast<size_t>(type);
    if (i < pools_.size() && pools_[i]) return pools_[i].get();
    if (i >= creators_.size() || !creators_[i]) return nullptr;
    // Slots below i stay null until their own type is asked for: type 5 first gives six slots,
    // five of them empty.
    if (i >= pools_.size()) pools_.resize(i + 1);
    pools_[i] = std::make_unique<PoolsGeneral>(type, creators_[i]);
    return pools_[i].get();
}

IPool* PoolsMgr::Get(PoolType type) {
    PoolBase* pool = Inst()->PoolFor(type);
    IPool* obj = pool ? pool->Get() : nullptr;
    if (!obj)
        engine::Log::Error(std::string("pools cannot create an object of type ") + PoolTypeName(type));
    return obj;
}

void PoolsMgr::Reset(IPool* pools) {
    if (!pools) return;
    PoolBase* pool = Inst()->FindPool(pools->_PoolType());
    if (!pool) {
        engine::Log::Warning(std::string("pools not have type list ") + PoolTypeName(pools->_PoolType()));
        // Not from a pool: its maker still owns it, so it is only not kept.
        return;
    }
    pool->Reset(pools);
}

// The count rises only in Lend, so a second return on the same lease while the object is still
// idle passes the check, returns true and is not queued again.
bool PoolsMgr::Reset(IPool* pools, uint32_t lease) {
    if (!pools) return true;
    if (pools->PoolLease() != lease) {
        engine::Log::Warning(std::string("stale return to the pool of ") + PoolTypeName(pools->_PoolType()) +
                             " ignored: the object already has a new owner");
        return false;
    }
    Reset(pools);
    return true;
}

void PoolsMgr::RegisterCreator(PoolType type, Creator creator) {
    if (static_cast<int32_t>(type) < 0) return;
    auto& c = Inst()->creators_;
    auto i = static_cast<size_t>(type);
    if (i >= c.size()) c.resize(i + 1);
    c[i] = std::move(creator);
}

bool PoolsMgr::HasCreator(PoolType type) {
    auto& c = Inst()->creators_;
    auto i = static_cast<size_t>(type);
    return static_cast<int32_t>(type) >= 0 && i < c.size() && static_cast<bool>(c[i]);
}
