#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GButton;
class GImage;
class GProgressBar;
}  // namespace gui
class DataLogWnd;
class OnlineBtn;

// The game chooser: six entries locked by the player level, the level badge,
// the coin button and the shell's buttons.
class MainWnd : public UIBase {
public:
    MainWnd();
    ~MainWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "MainWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    // The level each entry needs, and the entry names of the analytics labels.
    std::array<int32_t, 6> _Unlocks{0, 4, 8, 12, 99, 0};
    std::array<std::string, 6> strs{"色子", "倒水", "1010", "麻将", "滑块", "?"};

    std::vector<std::shared_ptr<gui::Controller>> _UnlockStatus;
    std::vector<std::shared_ptr<gui::Controller>> _LastStatus;
    std::vector<std::shared_ptr<gui::GImage>> _LockImgs;
    int32_t _CurLv = 1;
    std::shared_ptr<gui::GButton> _ShopBtn;
    std::shared_ptr<gui::GButton> _TaskBtn;
    std::shared_ptr<gui::GButton> _ExpLv;
    std::shared_ptr<gui::Controller> _Redstatus;
    std::shared_ptr<gui::GProgressBar> _ExpBar;
    // The records window, made on the first tap of "_LogBtn".
    std::unique_ptr<DataLogWnd> _DataLogWnd;
    // The online reward countdown on "_OnlineTimeBtn"; it runs while this window is visible.
    std::unique_ptr<OnlineBtn> _OnlineBtn;

    // Whether the mahjong tutorial is still due; the mahjong game fills it in
    // (the shell cannot see the games). Unset: not due.
    static std::function<bool()>& MahjongIsGuide();

    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;
    void Refash();

protected:
    bool OnOpen() override;
    bool OnShow() override;

private:
    void OnEntry(int32_t i);
    // Clears every mark, hides the window and marks entry i for the next visit.
    void Mark(int32_t i);
    void PopLocked(const std::string& text, int32_t entry);
    std::shared_ptr<MainWnd*> life_;
};
