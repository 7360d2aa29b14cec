#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class StopWnd;

// Opens the idle stop window when the brightness watcher asks.
class StopMgr : public MessagerBase, public IMgr {
public:
    StopMgr();
    ~StopMgr() override;
    void InitMgr() override;

    std::unique_ptr<StopWnd> _Wnd;
};
