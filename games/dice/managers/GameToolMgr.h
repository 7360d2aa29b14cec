#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class GameToolWnd;

// Opens the tool window; the window is made on first use and kept.
class GameToolMgr : public GameCoreBase, public ITime {
public:
    GameToolMgr();
    ~GameToolMgr() override;

    std::unique_ptr<GameToolWnd> _Wnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
