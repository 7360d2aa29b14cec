/*
 * Keeps one messager's handlers by id and ties its place on the bus to its lifetime: construction
 * binds the common ids and then joins, and destruction leaves.
 */
#include "framework/bus/MessagerBase.h"

#include "framework/bus/MessageCenter.h"

MessagerBase::MessagerBase() {
    BindCommon();
    MessagerBase::InitBind();
}

MessagerBase::MessagerBase(DeferBusJoin) { BindCommon(); }

MessagerBase::~MessagerBase() { MessageCenter::Unbind(this); }

void MessagerBase::BindCommon() {
    Bind(MsgID::ScreenSwitch, [this](IMsg* m) { return _ScreenSwith(m); });
    Bind(MsgID::ChangeTheme, [this](IMsg* m) { return _UpdateTheme(m); });
}

bool MessagerBase::TryValue(uint16_t id, const MsgHandler*& handler) {
    auto it = _Data.find(id);
    if (it == _Data.end()) return false;
    // An unordered_map keeps its elements in place when it grows, so this pointer survives later
    // binds, even one made by the running handler.
    handler = &it->second;
    return true;
}

void MessagerBase::InitBind() { MessageCenter::_BindMessger(this); }

IMsgRst* MessagerBase::_ScreenSwith(IMsg*) { return nullptr; }
IMsgRst* MessagerBase::_UpdateTheme(IMsg*) { return nullptr; }

void MessagerBase::Bind(uint16_t id, MsgHandler handler) { _Data.try_emplace(id, std::move(handler)); }
