/*
 * Answers DiceMaskOpen by handing the record's callback to the one card window and opening it.
 */
#include "games/dice/managers/MaskMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/dice/windows/MaskWnd.h"

namespace Dice {

MaskMgr::MaskMgr() = default;
MaskMgr::~MaskMgr() = default;

void MaskMgr::InitMgr() {
    Bind(MsgID::DiceMaskOpen, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        if (!r) {
            engine::Log::Error("MaskMgr: DiceMaskOpen needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_Wnd) _Wnd = std::make_unique<MaskWnd>();
        // Set before Open on each request, so a reused window does not keep the previous caller's
        // callback.
        _Wnd->_Cbv = r->_Cb;
        _Wnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
