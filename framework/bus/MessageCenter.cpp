#include "framework/bus/MessageCenter.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/MsgResults.h"
#include "framework/pools/PoolsMgr.h"

MessageCenter* MessageCenter::_Inst = nullptr;

MessageCenter::MessageCenter() {
    _Inst = this;
    _Msgr.reserve(64);
    _RecycleData.reserve(256);
}

MessageCenter::~MessageCenter() {
    ReleaseResults();
    if (_Inst == this) _Inst = nullptr;
}

IMsgRst* MessageCenter::SendMessage(IMsg* msg, bool _NeedCbValue) {
    if (!msg) return nullptr;
    if (!_Inst) {
        engine::Log::Warning("message " + std::to_string(static_cast<int>(msg->_ID())) + " sent before the bus exists");
        if (auto* p = dynamic_cast<IPool*>(msg)) PoolsMgr::Reset(p);
        return nullptr;
    }
    return _Inst->Dispatch(msg, _NeedCbValue);
}

IMsgRst* MessageCenter::Dispatch(IMsg* msg, bool needValue) {
    const auto id = static_cast<uint16_t>(msg->_ID());
    IMsgRst* result = nullptr;
    ++depth_;
    // By index, re-reading the size: messagers may join during the send.
    for (size_t i = 0; i < _Msgr.size(); ++i) {
        IMessager* m = _Msgr[i];
        const MsgHandler* handler = nullptr;
        if (!m || !m->TryValue(id, handler) || !handler || !*handler) continue;
        result = (*handler)(msg);
        if (!needValue) {
            // The handler's own value is dropped; it still goes back to its pool.
            Queue(result);
            result = MsgRstInt::Get(0);
        }
        Queue(result);
    }
    --depth_;
    if (depth_ == 0 && holes_) Compact();
    if (auto* p = dynamic_cast<IPool*>(msg)) PoolsMgr::Reset(p);
    return result;
}

void MessageCenter::Queue(IMsgRst* result) {
    if (!result) return;
    if (auto* p = dynamic_cast<IPool*>(result)) _RecycleData.push_back({p, p->PoolLease()});
}

void MessageCenter::_BindMessger(IMessager* mgr) {
    if (!_Inst) {
        engine::Log::Warning("a messager cannot join: the bus does not exist yet");
        return;
    }
    _Inst->BindMessger(mgr);
}

void MessageCenter::BindMessger(IMessager* mgr) {
    if (mgr) _Msgr.push_back(mgr);
}

void MessageCenter::Unbind(IMessager* mgr) {
    if (!_Inst) return;
    auto& list = _Inst->_Msgr;
    for (auto& m : list)
        if (m == mgr) {
            // Leave a hole during a send so the walk's indices stay right.
            m = nullptr;
            _Inst->holes_ = true;
        }
    if (_Inst->depth_ == 0 && _Inst->holes_) _Inst->Compact();
}

void MessageCenter::Compact() {
    _Msgr.erase(std::remove(_Msgr.begin(), _Msgr.end(), nullptr), _Msgr.end());
    holes_ = false;
}

bool MessageCenter::OnUpdate(int32_t) {
    ReleaseResults();
    return true;
}

void MessageCenter::ReleaseResults() {
    if (_RecycleData.empty()) return;
    // A result passed on by a handler is queued more than once; give each
    // object back once, so a pool that disposed it is never asked again.
    scratch_.clear();
    for (auto& q : _RecycleData) scratch_.push_back(q.obj);
    std::sort(scratch_.begin(), scratch_.end());
    bool dup = std::adjacent_find(scratch_.begin(), scratch_.end()) != scratch_.end();
    if (dup) scratch_.clear();  // reused below as the list of objects already given back
    for (size_t i = 0; i < _RecycleData.size(); ++i) {
        Queued q = _RecycleData[i];
        if (dup && std::find(scratch_.begin(), scratch_.end(), q.obj) != scratch_.end()) continue;
        if (PoolsMgr::Reset(q.obj, q.lease) && dup) scratch_.push_back(q.obj);
    }
    _RecycleData.clear();
}
