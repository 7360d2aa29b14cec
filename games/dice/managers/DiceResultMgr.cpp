/*
 * Opens the end-of-game windows on request, each independently of the others. The notice and the
 * result window need a record carrying a callback; a wrong type is logged and nothing opens. The
 * best-score window ignores its record.
 */
#include "games/dice/managers/DiceResultMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/dice/windows/DiceHighScore.h"
#include "games/dice/windows/DiceNullStep.h"
#include "games/dice/windows/DiceResultWnd.h"

namespace Dice {

DiceResultMgr::DiceResultMgr() = default;
DiceResultMgr::~DiceResultMgr() = default;

void DiceResultMgr::InitMgr() {
    Bind(MsgID::OpenDiceNullStep, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgStringCb*>(m);
        if (!r) {
            engine::Log::Error("DiceResultMgr: OpenDiceNullStep needs a MsgStringCb record");
            return nullptr;
        }
        if (!_NullStep) _NullStep = std::make_unique<DiceNullStep>();
        // Unlike the result window below, the notice is opened first and then given its text, time
        // and callback.
        _NullStep->Open();
        _NullStep->SetValue(r->_Value1, r->_Value2, r->_Cb);
        return nullptr;
    });
    Bind(MsgID::OpenDiceResultWnd, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        if (!r) {
            engine::Log::Error("DiceResultMgr: OpenDiceResultWnd needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_Wnd) _Wnd = std::make_unique<DiceResultWnd>();
        // Set before Open, and overwritten on each request because the window is reused between
        // games.
        _Wnd->_Cbv = r->_Cb;
        _Wnd->Open();
        return nullptr;
    });
    Bind(MsgID::OpenDiceHighScoreWnd, [this](IMsg*) -> IMsgRst* {
        if (!_HighScoreWnd) _HighScoreWnd = std::make_unique<DiceHighScore>();
        _HighScoreWnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
