/*
 * Turns three bus messages into achievement UI: one opens the window, two show a toast. Window and
 * toast are each built on first use and then kept, and the handlers answer One() even for a record
 * they reject.
 */
#include "shell/achievements/ChengjiuMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "shell/achievements/ChengjiuTips.h"
#include "shell/achievements/ChengjiuWnd.h"

ChengjiuMgr::ChengjiuMgr() = default;
ChengjiuMgr::~ChengjiuMgr() = default;

ChengjiuTips* ChengjiuMgr::Tips() {
    if (!_Tips) _Tips = std::make_unique<ChengjiuTips>();
    return _Tips.get();
}

void ChengjiuMgr::InitMgr() {
    Bind(MsgID::OpenChengjiu, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<ChengjiuWnd>();
        _Wnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::ChengjiuTip, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgTaskData*>(m);
        // Covers a record of another type as well as one with a null task. Returning before Tips()
        // means that a bad message does not build the toast.
        if (!r || !r->_Value) {
            engine::Log::Error("ChengjiuMgr: ChengjiuTip needs the task that reached its target");
            return MsgRstInt::One();
        }
        Tips()->ShowChengjiu(r->_Value);
        return MsgRstInt::One();
    });
    Bind(MsgID::ShowScoreTip, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt*>(m);
        if (!r) {
            engine::Log::Error("ChengjiuMgr: ShowScoreTip needs a rank");
            return MsgRstInt::One();
        }
        Tips()->ShowRank(r->_Value);
        return MsgRstInt::One();
    });
}
