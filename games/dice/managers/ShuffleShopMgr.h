#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class ShuffleShopWnd;

// Opens the shuffle shop with a price and a callback; the window is made on first use and kept.
class ShuffleShopMgr : public GameCoreBase, public ITime {
public:
    ShuffleShopMgr();
    ~ShuffleShopMgr() override;

    std::unique_ptr<ShuffleShopWnd> _Wnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
