#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class ExitWnd;
class MainWnd;

// Owns the main window: opens it for the splash and for every game that
// closes, and shows the task badge on it.
class MainLogic : public MessagerBase, public IMgr {
public:
    MainLogic();
    ~MainLogic() override;
    void InitMgr() override;

    std::unique_ptr<MainWnd> _Wnd;
    // Made on first use: the only way out of the app.
    std::unique_ptr<ExitWnd> _ExitWnd;
};
