/*
 * Counts leases and takes objects back, queueing them at the tail or destroying them once maxCount
 * idle objects wait.
 */
#include "framework/pools/PoolBase.h"

PoolBase::~PoolBase() {
    for (IPool* p : queue) delete p;
}

void PoolBase::Lend(IPool* obj) {
    obj->_Reseted(false);
    ++obj->poolLease_;
}

void PoolBase::Reset(IPool* pools) {
    if (!pools) return;
    pools->Reset();
    // Given back twice while idle: it is already queued once.
    if (pools->_Reseted()) return;
    if (static_cast<int32_t>(queue.size()) >= maxCount) {
        pools->Dispose();
        // Erased before the delete, so owned_ keeps no dangling pointer.
        owned_.erase(pools);
        delete pools;
        return;
    }
    pools->_Reseted(true);
    queue.push_back(pools);
}
