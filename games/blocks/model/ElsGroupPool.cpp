/*
 * Hands out pieces through per-shape queues of raw pointers while _All owns each piece made, so
 * idle pieces stay alive until the pool goes.
 */
#include "games/blocks/model/ElsGroupPool.h"

ElsGroupBase* ElsGroupPool::Get(int32_t type) {
    if (type < 0 || type >= ElsGroupBase::Zfx_Max) return nullptr;
    auto& idle = _Idle[static_cast<size_t>(type)];
    if (!idle.empty()) {
        ElsGroupBase* p = idle.front();
        idle.erase(idle.begin());
        // Left set, this flag would make Put ignore the piece's next return.
        p->_Reseted = false;
        return p;
    }
    _All.push_back(ElsGroupBase::Create(type));
    return _All.back().get();
}

void ElsGroupPool::Put(ElsGroupBase* piece) {
    if (!piece || piece->_Reseted) return;
    piece->_Reseted = true;
    _Idle[static_cast<size_t>(piece->_PoolType())].push_back(piece);
}

int32_t ElsGroupPool::IdleCount(int32_t type) const {
    if (type < 0 || type >= ElsGroupBase::Zfx_Max) return 0;
    return static_cast<int32_t>(_Idle[static_cast<size_t>(type)].size());
}
