#pragma once
#include <memory>

#include "framework/game/GameCoreBase.h"

namespace Dice {

class GameToolWnd;

// Opens the tool window; the window is made on first use and kept.
class GameToolMgr : public GameCoreBase {
public:
    GameToolMgr();
    ~GameToolMgr() override;

    std::unique_ptr<GameToolWnd> _Wnd;

    void InitMgr() override;
};

}  // namespace Dice
