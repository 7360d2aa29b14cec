#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "games/dice/model/DicePreview.h"

namespace gui {
class EventContext;
class GComponent;
}  // namespace gui

namespace Dice {

class DiceMain;

// The drop target and the drag preview: highlights the cells under the piece,
// shows which dice it would merge with, and places the piece on a drop.
class DiceDragDrop {
public:
    static constexpr int32_t kNoPlace = -999;

    DiceDragDrop(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::GComponent> _Desk;
    std::shared_ptr<gui::GComponent> _StartCom;
    Vector2 _ErrorPos;
    bool _Draging = false;
    int32_t _LastA = -2;
    int32_t _LastB = -2;
    DicePreview _Preview;

    void OnUpdate();
    void DragMove();
    // Cell A of the placement (kNoPlace when there is none); cell B of a pair, -1 when not over a cell.
    int32_t CheckPosition(int32_t& keyB) const;
    void OnDrop(gui::EventContext* ctx);
    // A drag that ended over nothing: the piece flies back.
    void DropError();
    void ResetPreview();

private:
    void FlyBack(bool refreshAfter);
    DiceMain& main_;
};

}  // namespace Dice
