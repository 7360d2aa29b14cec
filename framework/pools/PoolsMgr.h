#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/pools/PoolBase.h"

// Hands pooled objects out and takes them back by PoolType; one pool per type,
// made on its first request. The framework never includes the pooled classes:
// each subsystem registers the creator of its own types (the message records
// do so on their first Get).
class PoolsMgr {
public:
    using Creator = std::function<IPool*()>;

    static PoolsMgr* Inst();

    // An object of the type's class; nullptr (logged) when no creator is registered.
    static IPool* Get(PoolType type);
    // Gives an object back; nullptr does nothing.
    static void Reset(IPool* pools);
    // Gives an object back only if it is still on the lease it was taken with
    // (IPool::PoolLease() at the time of taking); a stale return is logged and
    // ignored so one object never has two owners. False when refused.
    static bool Reset(IPool* pools, uint32_t lease);

    // A later registration of the same type replaces the earlier one for pools
    // made from then on.
    static void RegisterCreator(PoolType type, Creator creator);
    static bool HasCreator(PoolType type);

    // The pool of a type, or nullptr when nothing of the type was taken yet.
    PoolBase* FindPool(PoolType type) const;

private:
    PoolsMgr() = default;
    PoolBase* PoolFor(PoolType type);

    std::vector<std::unique_ptr<PoolBase>> pools_;  // indexed by type number
    std::vector<Creator> creators_;
};
