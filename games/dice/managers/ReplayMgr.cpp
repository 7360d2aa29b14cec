/*
 * Handles OpenReplayWnd; later requests reopen the same window object, and the contents of the
 * message are not read.
 */
#include "games/dice/managers/ReplayMgr.h"

#include "games/dice/windows/ReplayWnd.h"

namespace Dice {

ReplayMgr::ReplayMgr() = default;
ReplayMgr::~ReplayMgr() = default;

void ReplayMgr::InitMgr() {
    Bind(MsgID::OpenReplayWnd, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<ReplayWnd>();
        _Wnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
