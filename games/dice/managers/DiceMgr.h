#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"
#include "games/dice/model/DiceGame.h"

namespace Dice {

class DiceMain;

// The dice merge game's manager: holds the game, opens its window and binds
// the game's messages.
class DiceMgr : public GameCoreBase, public ITime {
public:
    DiceMgr();
    ~DiceMgr() override;

    // Every pooled view of the dice game, registered at start-up.
    static void RegisterPools();

    DiceGame _Game;
    std::unique_ptr<DiceMain> _Main;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
    IMsgRst* Start(IMsg* msg) override;
    IMsgRst* _UpdateTheme(IMsg* arg) override;

private:
    void InitSubMgr();
    bool loaded_ = false;
};

}  // namespace Dice
