/*
 * Makes the offer window on the first OpenHnits message, keeps it for later ones and passes on the
 * requested kind.
 */
#include "games/mahjong/HnitMgr.h"

#include "framework/bus/MsgRecords.h"
#include "games/mahjong/HnitWnd.h"

HnitMgr::HnitMgr() = default;
HnitMgr::~HnitMgr() = default;

void HnitMgr::InitMgr() {
    Bind(MsgID::OpenHnits, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        if (!_HnitWnd) _HnitWnd = std::make_unique<HnitWnd>();
        _HnitWnd->Open();
        // Follows Open because SetValue writes to controls that OnOpen looks up. A message that is
        // no MsgInt gives kind 0.
        _HnitWnd->SetValue(i ? i->_Value : 0);
        return nullptr;
    });
}
