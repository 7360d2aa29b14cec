#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class MaskWnd;

// Opens the well-done card with its callback; the window is made on first use and kept.
class MaskMgr : public GameCoreBase, public ITime {
public:
    MaskMgr();
    ~MaskMgr() override;

    std::unique_ptr<MaskWnd> _Wnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
