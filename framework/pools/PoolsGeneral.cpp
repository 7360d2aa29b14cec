#include "framework/pools/PoolsGeneral.h"

// Serves one type from the front of the idle queue, calling creator_ only when that is empty; both
// ways start a new lease.
PoolsGeneral::PoolsGeneral(PoolType t, Creator creator) : creator_(std::move(creator)) { type = t; }

IPool* PoolsGeneral::Get() {
    IPool* obj = nullptr;
    if (queue.empty()) {
        obj = creator_ ? creator_() : nullptr;
        if (!obj) return nullptr;
        Adopt(obj);
    } else {
        obj = queue.front();
        queue.pop_front();
    }
    Lend(obj);
    return obj;
}
