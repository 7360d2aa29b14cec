#pragma once
#include <cstdint>
#include <deque>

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

protected:
    // Marks an object as handed out (a new lease).
    static void Lend(IPool* obj);
};
