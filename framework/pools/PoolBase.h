#pragma once
#include <cstdint>
#include <cstddef>
#include <deque>
#include <unordered_set>

#include "framework/pools/IPool.h"

// The idle objects of one PoolType, handed out oldest first.
class PoolBase {
public:
    virtual ~PoolBase();

    // The most idle objects a pool keeps.
    int32_t maxCount = 30000;
    std::deque<IPool*> queue;
    PoolType type = PoolType::Max;

    virtual IPool* Get() = 0;
    // Takes an object back: Reset() always; queued once, disposed past maxCount.
    virtual void Reset(IPool* pools);

    // Every object this pool made and has not disposed, lent or idle: the pool
    // keeps hold of them, so one that a user drops without giving it back is
    // never lost memory.
    size_t ownedCount() const { return owned_.size(); }

protected:
    // Marks an object as handed out (a new lease).
    static void Lend(IPool* obj);
    void Adopt(IPool* obj) { owned_.insert(obj); }

private:
    std::unordered_set<IPool*> owned_;
};
