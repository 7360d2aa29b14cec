#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace gui {
class GButton;
class GComponent;
class GList;
}  // namespace gui

namespace Dice {

// Score and best. The score rolls digit by digit; a list per place, units
// first, and the places above the fifth show only when the score has them.
class DiceUI {
public:
    explicit DiceUI(const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::GButton> _Best;
    std::shared_ptr<gui::GComponent> _ScoreCom;
    std::vector<std::shared_ptr<gui::GList>> _Array;
    // The digits shown last, units first.
    std::vector<int32_t> _Digits;

    // The best and the score as they stand, without rolling.
    void Reset();
    void Refresh();
    void ChangeLge();

private:
    void Layout(size_t shown);
};

}  // namespace Dice
