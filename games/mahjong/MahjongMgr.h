#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Mahjong {

class MahjongWnd;

// The mahjong game's manager: answers the mahjong messages and owns the game
// window. Its game state never leaves NONE: the tool bar opens the pause window.
class MahjongMgr : public GameCoreBase, public ITime {
public:
    MahjongMgr();
    ~MahjongMgr() override;

    std::unique_ptr<MahjongWnd> _Mahjong;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
    IMsgRst* _UpdateTheme(IMsg* arg) override;

    // The window while its component exists, else null.
    MahjongWnd* Window() const;
    static void RegisterPools();

private:
    void InitSubMgr();
};

}  // namespace Mahjong
