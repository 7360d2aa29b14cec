#pragma once
#include "framework/bus/IMsg.h"
#include "framework/bus/IMsgRst.h"
#include "framework/pools/IPool.h"
#include "framework/pools/PoolsMgr.h"

// The pool bookkeeping every message record and result shares.
template <PoolType T>
class PooledObject : public IPool {
public:
    PoolType _PoolType() const override { return T; }
    // Records and results hold nothing of their own.
    void Dispose() override {}
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

protected:
    bool _Reseted_ = false;

    // Takes one object of Self from its pool, registering the pool's creator
    // the first time.
    template <class Self>
    static Self* Take() {
        static const bool registered = [] {
            PoolsMgr::RegisterCreator(T, [] { return static_cast<IPool*>(new Self()); });
            return true;
        }();
        (void)registered;
        return static_cast<Self*>(PoolsMgr::Get(T));
    }
};

// Base of every message record: its id and pool.
template <PoolType T>
class MsgRecord : public IMsg, public PooledObject<T> {
public:
    MsgID _ID() const override { return _ID_; }
    MsgID _ID_{};
};

// Base of every result.
template <PoolType T>
class MsgResult : public IMsgRst, public PooledObject<T> {};
