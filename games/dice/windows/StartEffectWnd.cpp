/*
 * Plays the opening as a chain: tran1, then the sound with tran2, then Close. A missing transition
 * doesn't break the chain, because its next step is called directly. Each step first asks
 * current(), which gives null once the window is destroyed, closed or shown again.
 */
#include "games/dice/windows/StartEffectWnd.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

namespace Dice {

StartEffectWnd::StartEffectWnd() : life_(std::make_shared<StartEffectWnd*>(this)) {}
StartEffectWnd::~StartEffectWnd() { *life_ = nullptr; }

void StartEffectWnd::ChangeLge() {
    auto wnd = _Wnd();
    if (!wnd) return;
    if (auto t = wnd->GetChild("_Desc")) MTextFormat(t, "最高分{0}", ":");
    if (auto t = wnd->GetChild("_Desc3")) _MText(t, "开始！");
}

bool StartEffectWnd::OnShow() {
    auto wnd = _Wnd();
    wnd->SetTouchable(false);
    ChangeLge();
    DiceGame* game = GameCenter::_Game;
    if (auto t = wnd->GetChild("_Desc1")) t->SetText(std::to_string(game ? game->_Data._HigthScore : 0));
    // The steps below keep this number by value. If showing 1 closes, OnClose makes the counter 2
    // and the next show makes it 3, so callbacks still holding 1 do nothing.
    const uint32_t showing = ++showing_;
    std::weak_ptr<StartEffectWnd*> life = life_;
    auto current = [life, showing]() -> StartEffectWnd* {
        auto p = life.lock();
        return p && *p && (*p)->showing_ == showing && (*p)->_Exist() ? *p : nullptr;
    };
    auto tran1 = wnd->GetTransition("tran1");
    auto tran2 = wnd->GetTransition("tran2");
    auto second = [current, tran2] {
        if (!current()) return;
        Msg::PlaySound("骰子-游戏开始");
        auto done = [current] {
            if (auto* self = current()) self->Close();
        };
        if (tran2)
            tran2->Play(done);
        else
            done();
    };
    if (tran1)
        tran1->Play(second);
    else
        second();
    return UIBase::OnShow();
}

bool StartEffectWnd::OnClose() {
    ++showing_;
    return UIBase::OnClose();
}

}  // namespace Dice
