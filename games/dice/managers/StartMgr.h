#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class StartEffectWnd;

// Opens the start window at every game start; the window is made on first use and kept.
class StartMgr : public GameCoreBase, public ITime {
public:
    StartMgr();
    ~StartMgr() override;

    std::unique_ptr<StartEffectWnd> _StartEffect;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
