/*
 * Looks up the top row's parts by name once and then updates them on request. A part the window
 * lacks stays null, and the methods that use it skip it. OnGuide sets the tutorial text and fades
 * it in together with its ribbon, while the score label does its own rolling and needs OnUpdate to
 * move on.
 */
#include "games/blocks/OtherPanel.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/util/BigData.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace ELS_1010_TOOLS {

OtherPanel::OtherPanel(const std::shared_ptr<gui::GComponent>& wnd) {
    _PauseBtn = wnd->GetChild("_PauseBtn");
    _GuideLab = wnd->GetChild("_GuideLab");
    _GuideBg = wnd->GetChild("_GuideBg");
    // The ribbon and the text start invisible, so the first OnGuide has something to fade in.
    if (_GuideBg) _GuideBg->SetAlpha(0);
    _MaxScoreLab = wnd->GetChild("_MaxScoreLab");
    _CoinBtn = wnd->GetChild("_CoinBtn");
    if (auto s = wnd->GetChild("_ScoreLab")) _ScoreLab = std::make_unique<Morrowfen::UILabelInt>(s);
    if (auto t = wnd->GetChild("_ScoreTitle")) _MText(t, "得分[大]");
    // The handler captures nothing, so it does not depend on this panel's lifetime.
    if (_PauseBtn) _PauseBtn->onClick().Add([] { Msg::Send(MsgID::Pause); });
    if (_GuideLab) _GuideLab->SetAlpha(0);
}

void OtherPanel::OnGuide(const std::string& text) {
    if (!_GuideLab) return;
    _MText(_GuideLab, text);
    TweenFadeGuide(1, 1);
}

void OtherPanel::OnGuide(const std::string& format, const std::string& argument) {
    if (!_GuideLab) return;
    MTextFormat(_GuideLab, format, argument);
    TweenFadeGuide(1, 1);
}

void OtherPanel::TweenFadeGuide(float alpha, float seconds, float delay) {
    for (const auto& o : {_GuideLab, _GuideBg}) {
        if (!o) continue;
        // Only a running alpha tween is stopped, without jumping to its end, so the new fade
        // starts from the alpha now shown. With a delay the object holds that alpha until the fade
        // begins.
        gui::GTween::Kill(o, false, gui::TweenPropType::Alpha);
        o->TweenFade(alpha, seconds)->SetDelay(delay);
    }
}

void OtherPanel::HidePause() {
    if (_PauseBtn) _PauseBtn->SetVisible(false);
    if (_CoinBtn) _CoinBtn->SetVisible(false);
}

void OtherPanel::ShowPause() {
    if (_PauseBtn) _PauseBtn->SetVisible(true);
    if (_CoinBtn) _CoinBtn->SetVisible(true);
}

void OtherPanel::SetMaxValue(int32_t best) {
    if (_MaxScoreLab) _MaxScoreLab->SetText(BigData(best).ToShortNum());
}

void OtherPanel::SetValue(int32_t score, int32_t wait, int32_t step, int32_t steps) {
    // The two null arguments mean that no callbacks are handed to the label.
    if (_ScoreLab) _ScoreLab->SetValue(score, wait, nullptr, nullptr, step, steps);
}

void OtherPanel::OnUpdate(int32_t tick) {
    if (_ScoreLab) _ScoreLab->OnUpdate(tick);
}

}  // namespace ELS_1010_TOOLS
