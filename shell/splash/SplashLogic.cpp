/*
 * Answers OpenSplash with 0 after opening the splash window, which is made on the first request
 * and reused afterwards.
 */
#include "shell/splash/SplashLogic.h"

#include "framework/bus/MsgResults.h"
#include "shell/splash/SplashWnd.h"

SplashLogic::SplashLogic() = default;
SplashLogic::~SplashLogic() = default;

void SplashLogic::InitMgr() {
    Bind(MsgID::OpenSplash, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<SplashWnd>();
        _Wnd->Open();
        return MsgRstInt::Get(0);
    });
}
