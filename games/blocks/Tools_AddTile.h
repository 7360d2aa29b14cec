#pragma once
#include <cstdint>
#include <memory>

namespace gui {
class Controller;
class GButton;
class GComponent;
class Transition;
}  // namespace gui

// The storage box: whether it takes a dragged piece, its highlight, its coin
// label and the not-enough-coins feedback.
class Tools_AddTile {
public:
    explicit Tools_AddTile(const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::Transition> _SubCoin;
    std::shared_ptr<gui::Transition> _NoCoin;
    std::shared_ptr<gui::Controller> _DCtrl;
    std::shared_ptr<gui::Controller> _PushBlock;
    std::shared_ptr<gui::GButton> _SubBtn;

    void SetDCtrl(bool on);
    bool GetDCtrl() const;
    void PlayNoCoin();
    void PlayAddTileCoin(int32_t value);
    void SetPushBlock(int32_t page);
    int32_t GetPushBlock() const;
    // Whether the box takes a piece at (x, y); slotFree: the box holds no live piece.
    bool GetDPos(float x, float y, bool hasTargets, float boxX, float boxY, float boxWidth, bool slotFree);
};
