#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class ContinueWnd;

// Opens the revive offer; its window is made on first use and kept.
class ContinueMgr : public GameCoreBase, public ITime {
public:
    ContinueMgr();
    ~ContinueMgr() override;

    std::unique_ptr<ContinueWnd> _Wnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
