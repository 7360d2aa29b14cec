#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class ReplayWnd;

// Opens the replay question; the window is made on first use and kept.
class ReplayMgr : public GameCoreBase, public ITime {
public:
    ReplayMgr();
    ~ReplayMgr() override;

    std::unique_ptr<ReplayWnd> _Wnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
