/*
 * Keeps the launch count and decides from it whether to offer the rate-us window and whether the
 * more-games gate is open. The AutoOpenWnd handler does the counting, so each such message counts
 * as one launch.
 */
#include "services/moregames/AutoMgr.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"

namespace {
const char* const kAutoFirstKey = "AutoFirst";
}  // namespace

int32_t AutoMgr::_LogIn = 0;
std::function<bool()> AutoMgr::LoginTimeOk;

// Opens from the fourth counted launch on (_LogIn 3), or earlier by the time rule.
bool AutoMgr::_OpenMoreGame() { return _LogIn > 2 || (LoginTimeOk && LoginTimeOk()); }

void AutoMgr::InitMgr() {
    Bind(MsgID::AutoOpenWnd, [](IMsg*) -> IMsgRst* {
        int32_t stored = PlayerPrefsMgr::GetInt(kAutoFirstKey, 0);
        if (stored < 0) {
            engine::Log::Warning("AutoMgr: stored launch count " + std::to_string(stored) + " is negative, counted as 0");
            stored = 0;
        }
        _LogIn = stored;
        // Stops at the top rather than wrapping negative.
        PlayerPrefsMgr::SetInt(kAutoFirstKey, _LogIn < INT32_MAX ? _LogIn + 1 : _LogIn);
        if (_LogIn != 0) {
            // No answer counts as not opened, so the offer goes ahead on launches 1, 3, 5 and so
            // on.
            IMsgRst* reviewed = Msg::Send(MsgID::CanReview);
            bool opened = reviewed && reviewed->_B();
            if (!opened && _LogIn % 2 == 1) Msg::Send(MsgID::OpenGoodWnd, 1);
        }
        return MsgRstInt::One();
    });
}
