/*
 * Passes level and close requests on to static hooks, one set for all controllers, and skips a
 * hook that is not registered.
 */
#include "framework/game/CtrlMgr.h"

std::function<void(const std::string&)> CtrlMgr::BarTitleHook;
std::function<void()> CtrlMgr::BarCloseHook;
std::function<std::string(BaseStepMgr*, int32_t)> CtrlMgr::StepTitleHook;
std::function<int32_t(BaseStepMgr*)> CtrlMgr::StepLevelHook;

void CtrlMgr::SetLvID(int32_t _LvNum) {
    // Stays empty without a progression, and the bar still receives it.
    std::string title;
    if (stepMgr_ && StepTitleHook) title = StepTitleHook(stepMgr_, _LvNum);
    if (BarTitleHook) BarTitleHook(title);
}

void CtrlMgr::ReStart() { SetLvID(stepMgr_ && StepLevelHook ? StepLevelHook(stepMgr_) : 0); }

void CtrlMgr::Close() {
    _Status = GameTypeStatus::None;
    if (BarCloseHook) BarCloseHook();
}
