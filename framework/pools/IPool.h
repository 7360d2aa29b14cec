#pragma once
#include <cstdint>

#include "framework/pools/PoolType.h"

// The contract of a pooled object. A pooled class is creatable without
// arguments; between uses it belongs to its pool.
class IPool {
public:
    virtual ~IPool() = default;

    virtual PoolType _PoolType() const = 0;
    // Clears the object for reuse; runs on every return.
    virtual void Reset() = 0;
    // Releases what the object holds when its pool does not take it back.
    virtual void Dispose() = 0;
    // True while the object lies idle in its pool.
    virtual bool _Reseted() const = 0;
    virtual void _Reseted(bool value) = 0;

    // Counts how often the pool has handed this object out. A holder that keeps
    // the count can return the object with it, so that a late second return
    // (after the object went to a new owner) is recognised and refused.
    uint32_t PoolLease() const { return poolLease_; }

private:
    friend class PoolBase;
    uint32_t poolLease_ = 0;
};
