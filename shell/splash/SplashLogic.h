#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class SplashWnd;

// Opens the splash when start-up asks for it.
class SplashLogic : public MessagerBase, public IMgr {
public:
    SplashLogic();
    ~SplashLogic() override;
    void InitMgr() override;

    std::unique_ptr<SplashWnd> _Wnd;
};
