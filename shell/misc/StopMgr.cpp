/*
 * Creates the stop window on the first OpenStopWnd message and reopens that same window on later
 * ones.
 */
#include "shell/misc/StopMgr.h"

#include "shell/misc/StopWnd.h"

StopMgr::StopMgr() = default;
StopMgr::~StopMgr() = default;

void StopMgr::InitMgr() {
    Bind(MsgID::OpenStopWnd, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<StopWnd>();
        _Wnd->Open();
        return nullptr;
    });
}
