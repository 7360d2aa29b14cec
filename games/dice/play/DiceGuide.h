#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"

namespace gui {
class Controller;
class GComponent;
class GObject;
}  // namespace gui

namespace Dice {

class DiceMain;

// The dice window's tutorials: the first game's three fixed pieces, the two
// free 7s after the first merged 7, and the pointer to the first tool.
class DiceGuide {
public:
    DiceGuide(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::GComponent> _Rotate;
    std::shared_ptr<gui::GObject> _Zero;
    std::shared_ptr<gui::Controller> _GuideCtrl;
    // The second tutorial is pointing at cells.
    bool _Guiding = false;
    // The second tutorial's target cells, right, left, down, up of a 7.
    std::vector<int32_t> _MergeKeys;

    // At every game start.
    void Guide();
    // After the next piece came, a piece was thrown away or handed over, or turned.
    void Refresh();
    // At every accepted drop, before the dice land: the second 7 ends the second tutorial.
    void GuideMaskCheck();
    // The first tool's pointer, once the bar has turned into the tool button.
    void ToolsGuide();
    // A refused drag or drop: the hand shows the way again.
    void Refused();
    // A drag has started: the hand steps aside.
    void DragStarted();

    void RefreshA();
    void RefreshB();
    // The free cells next to the first 7 that has any, right, left, down, up.
    static std::vector<int32_t> MergeKeys();

    // Screen point the pointers start from: the piece's resting point.
    Vector2 ZeroPos() const;

private:
    void Page(int32_t page);
    DiceMain& main_;
    std::shared_ptr<gui::GComponent> wnd_;
    // Tells the goal text's timer of an earlier ending that it is stale.
    uint32_t endGen_ = 0;
};

}  // namespace Dice
