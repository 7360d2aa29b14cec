#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace gui {
class Controller;
class GButton;
class GComponent;
class GImage;
}  // namespace gui

namespace Dice {

// The collect bar: every merged die raises the count; at 100 the bar turns
// into the tool button. The shown count eases towards the model's count.
class DiceCollect {
public:
    static constexpr int32_t kFull = 100;
    static constexpr const char* kGuideTools = "_GuideTools";

    explicit DiceCollect(const std::shared_ptr<gui::GComponent>& wnd);
    ~DiceCollect();

    std::shared_ptr<gui::GComponent> _Wnd;
    std::shared_ptr<gui::GComponent> _Collect;
    std::shared_ptr<gui::GButton> _MinSuper;
    std::shared_ptr<gui::GImage> _FillAmount;
    std::shared_ptr<gui::GButton> _MaxSuper;
    std::shared_ptr<gui::Controller> _BackCol;
    std::shared_ptr<gui::GButton> _Target;
    bool _Loop = false;
    float _CollectScore = 0;
    int32_t _OldScore = 0;
    int32_t _Tick = 0;
    // The first tool's pointer, once the wildcard has reached the tool button.
    std::function<void()> _ToolsGuide;

    // After a score change: the shown count follows the model's.
    void Refresh();
    // At a game start: the bar as it stands, without animating.
    void Reset();
    void OnUpdate(int32_t tick);
    // The bar's colour step, 1 s later.
    void SetStatus();
    // The colour step of a count.
    static int32_t ColourStep(float count);

private:
    void Full();
    void SetTitle(int32_t n);
    std::shared_ptr<DiceCollect*> life_;
};

}  // namespace Dice
