#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GButton;
}  // namespace gui

namespace Dice {

// The tool window: a single 7, a row bomb or a column bomb replaces the
// current piece. The first tool is free; then each game has its free uses,
// and once they are spent a tool costs a rewarded video.
class GameToolWnd : public UIBase {
public:
    GameToolWnd();
    ~GameToolWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "DiceGameTools"; }

    // The tool picked: 0 none, 1 to 3.
    std::shared_ptr<gui::Controller> _Ctrl;
    int32_t _SelectedIndex = 0;
    std::shared_ptr<gui::GButton> _Item1;
    std::shared_ptr<gui::GButton> _Item2;
    std::shared_ptr<gui::GButton> _Item3;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    void OnCloseBtn(gui::EventContext* context) override;

private:
    void OnItem(int32_t item);
    // The tool is taken: its icon flies to the piece area and the window fades out.
    void TweenOut(int32_t item);
    std::array<std::shared_ptr<gui::GButton>, 3> Items() const { return {_Item1, _Item2, _Item3}; }
    bool leaving_ = false;
    std::shared_ptr<GameToolWnd*> life_;
};

}  // namespace Dice
