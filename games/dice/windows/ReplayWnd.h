#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace Dice {

// Asks before the board is cleared for a new game.
class ReplayWnd : public UIBase {
public:
    ReplayWnd();
    ~ReplayWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ReplayWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 6; }

    // The player said yes; acted on once the window has closed.
    bool _Replay = false;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    std::shared_ptr<ReplayWnd*> life_;
};

}  // namespace Dice
