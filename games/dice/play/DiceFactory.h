#pragma once
#include <array>
#include <cstdint>
#include <memory>

namespace gui {
class EventContext;
class GButton;
class GComponent;
class GObject;
class Transition;
}  // namespace gui

namespace Dice {

class DiceCur;
class DiceMain;

// The piece area: drag the piece out, tap to turn a pair, swap the piece.
class DiceFactory {
public:
    DiceFactory(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd);
    ~DiceFactory();

    std::shared_ptr<gui::GComponent> _FactoryCom;
    std::shared_ptr<gui::GObject> _Effect;
    std::shared_ptr<gui::Transition> _StartTran;
    std::shared_ptr<gui::GComponent> _DoubleRoot;
    std::shared_ptr<gui::GComponent> _UIDouble;
    std::shared_ptr<gui::GObject> _GridA;
    std::shared_ptr<gui::GObject> _GridB;
    std::shared_ptr<gui::GObject> _GridC;
    std::shared_ptr<gui::Transition> _ResetTran;
    std::array<std::shared_ptr<gui::Transition>, 4> _Trans;
    std::shared_ptr<gui::GButton> _Shuffle;
    std::unique_ptr<DiceCur> _CurMgr;

    void OnDragStart(gui::EventContext* ctx);
    void OnClickRotate();
    // Throws the piece away and brings the next one.
    void FreeShuffle();
    // Throws the piece away and brings a tool piece.
    void SetTool(int32_t tool);

private:
    void ThrowAway(const char* sound, int32_t tool);
    // A drag or turn the tutorial does not allow yet.
    void Refuse();
    DiceMain& main_;
};

}  // namespace Dice
