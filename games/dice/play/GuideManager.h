#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"

namespace gui {
class Controller;
class GComponent;
class Transition;
}  // namespace gui

namespace Dice {

// The dice tutorials' pointers: the hand that shows a drag, the arrow over
// the target cells, the tap hint by the piece and the goal text at the top.
// Each is made on first use, untouchable, on the UI root, and disposed when
// turned off. Points are in design pixels of the screen.
class GuideManager {
public:
    static std::shared_ptr<gui::GComponent> _Hand;
    static std::shared_ptr<gui::Transition> _HandTran;
    static Vector2 _Start;
    static Vector2 _End;
    // The hand repeats its move while set.
    static bool _Show;
    static std::shared_ptr<gui::GComponent> _GuideTap;
    static std::shared_ptr<gui::Controller> _GuideCtrl;
    static std::shared_ptr<gui::GComponent> _Jiantou;
    static std::shared_ptr<gui::GComponent> _GuideText;

    // After every merge with the target's new value: a first 7 begins the second tutorial.
    static void MaxGuide(int32_t value);

    static void ShowHand(Vector2 start, Vector2 end, bool recreate);
    static void HideHand();
    // The hand again along its last path.
    static void Show();
    // Over cell a, or the pair a, b (b < 0 for one cell); a = -1 removes it.
    static void SetJiantou(int32_t a, int32_t b);
    // States 0 to 3 pick the hint's page; 4 is page 3 at 0.8; -1 removes it.
    static void SetTap(Vector2 point, int32_t state);
    // 1 to 3 pick the goal; -1 removes it.
    static void SetGuideText(int32_t index);
    // Every pointer away (the window is rebuilt, or the run ends).
    static void Clear();

    static bool HandShown();

private:
    static void HandLoop(uint32_t gen);
    static uint32_t handGen_;
    static uint32_t textGen_;
};

}  // namespace Dice
