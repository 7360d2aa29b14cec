#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/effects/UILabelInt.h"

namespace gui {
class GComponent;
class GObject;
}  // namespace gui

namespace ELS_1010_TOOLS {

// The block window's top row: pause, the rolling score, the best and the
// tutorial text.
class OtherPanel {
public:
    explicit OtherPanel(const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::GObject> _PauseBtn;
    std::shared_ptr<gui::GObject> _GuideLab;
    // The ribbon the tutorial text stands on; it fades with the text.
    std::shared_ptr<gui::GObject> _GuideBg;
    std::unique_ptr<Morrowfen::UILabelInt> _ScoreLab;
    std::shared_ptr<gui::GObject> _MaxScoreLab;
    std::shared_ptr<gui::GObject> _CoinBtn;

    void OnGuide(const std::string& text);
    void OnGuide(const std::string& format, const std::string& argument);
    void TweenFadeGuide(float alpha, float seconds, float delay = 0);
    void HidePause();
    void ShowPause();
    void SetMaxValue(int32_t best);
    void SetValue(int32_t score, int32_t wait, int32_t step, int32_t steps);
    void OnUpdate(int32_t tick);
    void ShowTaskRed(int32_t) {}
};

}  // namespace ELS_1010_TOOLS
