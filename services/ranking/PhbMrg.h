#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

class BasePhbRealTime;
class PhbDataMgr;
class PhbRealTime;
class PhbWnd;

// The four leaderboards: takes the games' score reports, opens the platform's
// leaderboard screen and runs the live comparison for the game being played.
class PhbMrg : public MessagerBase, public IMgr, public ITime {
public:
    PhbMrg();
    ~PhbMrg() override;
    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;

    std::unique_ptr<PhbDataMgr> _DataMgr;
    std::unique_ptr<PhbRealTime> _PhbRealTime;
    std::unique_ptr<PhbWnd> _Wnd;

private:
    std::shared_ptr<PhbMrg*> life_;
};
