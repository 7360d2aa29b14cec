#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace gui {
class GObject;
}

namespace Dice {

// The revive offer: a rewarded video at once, or a rewarded interstitial when
// the 9 s countdown runs out. Closing without a reward ends the game.
class ContinueWnd : public UIBase {
public:
    enum class CloseStatus : int32_t { NONE = 0, CONTINUE = 1 };

    ContinueWnd();
    ~ContinueWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "Continue"; }
    uint8_t _CanShowAdsBanner() const override { return 6; }
    bool _CanCloseForBlank() const override { return false; }

    std::shared_ptr<gui::GButton> _LookAdsBtn;
    std::shared_ptr<gui::GButton> _ContinueBtn;
    std::shared_ptr<gui::GObject> _Number;
    CloseStatus _Status = CloseStatus::NONE;
    // The game over, run when the window closes without a revive.
    MsgCallback _Cbv;
    // The countdown is held.
    bool _Pause = false;
    // Milliseconds to the next shown number, and left in all.
    int32_t _Tick = 1000;
    int32_t _Time = 9000;

    bool OnUpdate(int32_t tick) override;
    void Close() override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void TimeUp();
    void Revive();
    bool closing_ = false;
    uint32_t showing_ = 0;
    std::shared_ptr<ContinueWnd*> life_;
};

}  // namespace Dice
