#pragma once
#include <memory>

#include "framework/bus/Vector2.h"

struct DiceInfo;
namespace gui {
class GComponent;
class GObject;
class Transition;
}  // namespace gui

namespace Dice {

// Shows the current piece in the piece area, and plays its entry.
class DiceCur {
public:
    explicit DiceCur(const std::shared_ptr<gui::GComponent>& area);

    std::shared_ptr<gui::GComponent> _DiceTweenA;
    std::shared_ptr<gui::GComponent> _DiceTweenB;
    std::shared_ptr<gui::GObject> _Effect;
    std::shared_ptr<gui::GObject> _Point;
    std::shared_ptr<gui::GComponent> _DoubleRoot;
    std::shared_ptr<gui::GComponent> _UIDouble;
    std::shared_ptr<gui::GComponent> _DiceB;
    std::shared_ptr<gui::GComponent> _DiceC;
    std::shared_ptr<gui::Transition> _Tran;
    std::shared_ptr<gui::Transition> _TranA;
    std::shared_ptr<gui::Transition> _TranB;
    Vector2 _MinScale{0.35f, 0.35f};
    Vector2 _Scale{0.84f, 0.84f};

    // The piece at rest; `show` false keeps it hidden (while it is dragged).
    void SetData(bool show);
    // The piece enters from "_Point".
    void Tween();
    void Hide();

private:
    std::shared_ptr<gui::GComponent> area_;
    Vector2 Local(const std::shared_ptr<gui::GObject>& o) const;
};

}  // namespace Dice
