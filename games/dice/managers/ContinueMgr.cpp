/*
 * Answers the revive message: a record of the wrong type is logged and opens nothing, otherwise
 * the one window gets the record's callback and opens.
 */
#include "games/dice/managers/ContinueMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/dice/windows/ContinueWnd.h"

namespace Dice {

ContinueMgr::ContinueMgr() = default;
ContinueMgr::~ContinueMgr() = default;

void ContinueMgr::InitMgr() {
    Bind(MsgID::OpenContinue, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        if (!r) {
            engine::Log::Error("ContinueMgr: OpenContinue needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_Wnd) _Wnd = std::make_unique<ContinueWnd>();
        // Replaced on every request, so an earlier offer's callback is not kept.
        _Wnd->_Cbv = r->_Cb;
        _Wnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
