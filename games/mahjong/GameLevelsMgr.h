#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

class GameMenuWnd;
class GameLevelsWnd;
class LevelsGift;

// The ways into the mahjong levels: the chapter menu, the level page and the
// level gift window, each made on first use.
class GameLevelsMgr : public GameCoreBase, public ITime {
public:
    GameLevelsMgr();
    ~GameLevelsMgr() override;

    std::unique_ptr<GameMenuWnd> _GameMenu;
    std::unique_ptr<GameLevelsWnd> _GameLevels;
    std::unique_ptr<LevelsGift> _LevelGift;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
    IMsgRst* _ScreenSwith(IMsg* arg) override;
    IMsgRst* _UpdateTheme(IMsg* arg) override;
};
