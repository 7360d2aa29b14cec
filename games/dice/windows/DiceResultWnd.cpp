/*
 * Presents the final score against the best and reports the experience earned, all while the
 * window opens. A score below the best counts as a failure; otherwise touch is held back while the
 * best-score window is requested. Replay closes the window, and OnClose then runs the stored
 * callback, which is how control leaves here.
 */
#include "games/dice/windows/DiceResultWnd.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GProgressBar.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Dice {

// Delayed calls and click handlers hold this cell weakly and test the pointer inside it, so one
// that fires after destruction does nothing.
DiceResultWnd::DiceResultWnd() : life_(std::make_shared<DiceResultWnd*>(this)) {}
DiceResultWnd::~DiceResultWnd() { *life_ = nullptr; }

// The steps include their lower bounds: 299 earns 0, 300 and 999 earn 7, 1000 earns 10.
int32_t DiceResultWnd::Exp(int32_t score) {
    if (score >= 1000) return 10;
    if (score < 300) return 0;
    return 7;
}

void DiceResultWnd::ChangeLge() {
    SetTitle("最高分");
    if (!_Wnd()) return;
    if (auto head = _Wnd()->GetChild("_ScoreHead")) _MText(head, "得分[大]");
    if (auto replay = _Wnd()->GetChild("_Replay")) _MText(replay, "再玩一次");
}

bool DiceResultWnd::OnOpen() {
    auto wnd = _Wnd();
    // Only the replay button leaves this window.
    if (_CloseBtn) _CloseBtn->SetVisible(false);
    std::weak_ptr<DiceResultWnd*> life = life_;
    DiceGame* game = GameCenter::_Game;
    const int32_t score = game ? game->_Data._Score() : 0;
    const int32_t best = game ? game->_Data._HigthScore : 0;

    if (auto s = wnd->GetChild("_Score"); s && s->asProgress()) {
        auto bar = s->asProgress();
        // A score of 0 still draws an empty bar rather than dividing by zero.
        bar->SetMax(score > 0 ? score : 1);
        bar->SetValue(0);
        bar->SetTitleType(gui::ProgressTitleType::Value);
        // The fill starts half a second later, when the bar may already be gone; the weak pointer
        // neither keeps it alive nor touches a disposed one.
        std::weak_ptr<gui::GProgressBar> weak = bar;
        gui::GTween::DelayedCall(0.5f)->OnComplete([weak, score] {
            if (auto b = weak.lock(); b && !b->isDisposed()) b->TweenValue(score, 1.0f);
        });
    }
    if (auto h = wnd->GetChild("_History")) h->SetText(std::to_string(best));

    // Equality takes the else branch: with a best of 500, a score of 499 raises _FailIndex, while
    // 500 asks for the best-score window.
    if (score < best) {
        if (game) game->_Data._FailIndex += 1;
    } else {
        // A new or matched best: the best-score window comes first.
        DisTouch();
        gui::GTween::DelayedCall(1.0f)->OnComplete([] { Msg::Send(MsgID::OpenDiceHighScoreWnd); });
        // Touch returns one second after the best-score request, so replay cannot be tapped before
        // that window has been asked for.
        gui::GTween::DelayedCall(2.0f)->OnComplete([life] {
            if (auto p = life.lock(); p && *p && (*p)->_Exist()) (*p)->CanTouch();
        });
    }
    Msg::PlaySound("骰子-结束面板");
    Msg::Send(MsgID::UpLv, Exp(score));

    _ReplayBtn = wnd->GetChild("_Replay") ? wnd->GetChild("_Replay")->asButton() : nullptr;
    if (_ReplayBtn)
        _ReplayBtn->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Close();
        });
    return UIBase::OnOpen();
}

bool DiceResultWnd::OnClose() {
    UIBase::OnClose();
    MsgCallback cb = std::move(_Cbv);
    _Cbv = nullptr;
    if (cb) cb();
    return true;
}

}  // namespace Dice
