#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GButton;
class GComponent;
class GObject;
class GProgressBar;
class GTweener;
}  // namespace gui

namespace WaterSort {

class WaterRewardWnd2;

// The win window: the completed level, the reward bar towards the bonus of
// every fifteenth level, and the wheel whose pointer picks a video prize.
class GameOverWnd : public UIBase {
public:
    GameOverWnd();
    ~GameOverWnd() override;

    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "GameOverWnd"; }
    bool _UIBatching() const override { return false; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    std::shared_ptr<gui::GButton> _StartBtn, _NoThinkBtn;
    std::shared_ptr<gui::GProgressBar> _Bar;
    std::shared_ptr<gui::GComponent> _Zhuanpan;
    std::shared_ptr<gui::GObject> _TopBtn;
    std::shared_ptr<gui::Controller> _ShowItem;
    std::shared_ptr<gui::GTweener> _Tweener;
    std::array<float, 5> _Mins{-30, -20, -5.5f, 7.5f, 22};
    std::array<float, 5> _Maxs{-20, -5.5f, 7.5f, 22, 32};
    std::array<int32_t, 5> _CoinNum{100, 150, 200, 150, 100};
    int32_t _CurNum = 0;
    std::function<void()> _Cb;
    std::unique_ptr<WaterRewardWnd2> _WaterRewardWnd;

    void SetCb(std::function<void()> cb) { _Cb = std::move(cb); }
    void SetBar();
    void LookAds();
    void OnClick();
    // The pointer's band at rotation r (degrees): its prize, -1 outside every band.
    int32_t BandAt(float r) const;
    void SetPointer(float r);
    // The player left the game: closes without starting the next level.
    void Abandon();
    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void Paid(int32_t coins);
    bool paying_ = false;
    std::shared_ptr<GameOverWnd*> life_;
};

}  // namespace WaterSort
