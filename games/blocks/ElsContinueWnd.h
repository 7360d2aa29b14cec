#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class GButton;
class GObject;
class GProgressBar;
}  // namespace gui

// The block puzzle's one revive a game: a video, or 50 coins, within a
// ten-second countdown; when it runs out a rewarded interstitial may still revive.
class ElsContinueWnd : public UIBase {
public:
    ElsContinueWnd();
    ~ElsContinueWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "1010ContinueWnd"; }
    bool _CanCloseForBlank() const override { return false; }
    uint8_t _CanShowAdsBanner() const override { return 6; }

    std::shared_ptr<gui::GObject> _TimeLab;
    std::shared_ptr<gui::GButton> _ContinueAdsBtn;
    std::shared_ptr<gui::GButton> _UseCoinBtn;
    std::shared_ptr<gui::GProgressBar> bar;
    int32_t _SumTime = 10000;
    int32_t _MsTime = 0;
    bool isOver = false;
    bool _SuccessContinue = false;
    bool _StartPlayBtn = false;
    // A rewarded video was asked for and has not answered: the countdown holds.
    bool _VideoPending = false;
    int32_t _CoinNum = 50;
    std::function<void()> callback_success;
    std::function<void()> callback_cancel;

    void SetCb(std::function<void()> success, std::function<void()> cancel);
    bool OnUpdate(int32_t tick) override;
    void Close() override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Take();
    bool btnShown_ = false;
    uint32_t opening_ = 0;
    std::shared_ptr<ElsContinueWnd*> life_;
};
