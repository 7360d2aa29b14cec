#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class HnitWnd;

// Opens the tool offer window, made on first use.
class HnitMgr : public MessagerBase, public IMgr {
public:
    HnitMgr();
    ~HnitMgr() override;
    std::unique_ptr<HnitWnd> _HnitWnd;
    void InitMgr() override;
};
