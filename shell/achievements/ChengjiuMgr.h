#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class ChengjiuTips;
class ChengjiuWnd;

// Achievements: the toast when a task of an achievement reaches its target
// (and the leaderboard's "passed rank N" tip), and the achievement window.
class ChengjiuMgr : public MessagerBase, public IMgr {
public:
    ChengjiuMgr();
    ~ChengjiuMgr() override;
    void InitMgr() override;

    std::unique_ptr<ChengjiuWnd> _Wnd;
    std::unique_ptr<ChengjiuTips> _Tips;

private:
    ChengjiuTips* Tips();
};
