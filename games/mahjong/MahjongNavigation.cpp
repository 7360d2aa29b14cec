/*
 * Drives the tool bar, from a button press to the tool's effect, its price and the count shown. A
 * press first checks that the game state allows the tool and that a use can be paid for, then
 * pays, reports the tasks and acts; the _Free variants act without paying. A refused press opens a
 * hint window or plays a sound instead. Separately, OnUpdate watches the time since the last match
 * and makes one tool pulse when the player has been idle. _IsShuffle and _Win in GlobalData lock
 * the tools while the board is not playable.
 */
#include "games/mahjong/MahjongNavigation.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

namespace Mahjong {

namespace {
// This lookup and the two below pass null through, so a layout that lacks a part yields null
// members, which are tested before use.
std::shared_ptr<gui::GButton> button(const std::shared_ptr<gui::GComponent>& c, const char* name) {
    auto o = c ? c->GetChild(name) : nullptr;
    return o ? o->asButton() : nullptr;
}
std::shared_ptr<gui::GObject> child(const std::shared_ptr<gui::GButton>& b, const char* name) {
    return b && b->asCom() ? b->asCom()->GetChild(name) : nullptr;
}
std::shared_ptr<gui::Transition> tran(const std::shared_ptr<gui::GButton>& b) {
    return b && b->asCom() ? b->asCom()->GetTransition("tran") : nullptr;
}
// One use counts twice: for the tool's own task and for the daily one shared by the tools.
void tasks(TaskType type) {
    Msg::Send(MsgID::CompleteTask, type, 1, true);
    Msg::Send(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
}
}  // namespace

MahjongNavigation::MahjongNavigation(MahjongWnd& wnd) : _Wnd(wnd) {
    auto com = wnd._Wnd();
    auto lower = com && com->GetChild("_Lower") ? com->GetChild("_Lower")->asCom() : nullptr;
    _PauseBtn = button(lower, "_Pause");
    _BoomBtn = button(lower, "_Boom");
    _HnitBtn = button(lower, "_Hint");
    _ShuffleBtn = button(lower, "_Shuffle");
    _BoomCountTex = child(_BoomBtn, "count");
    _HintCountTex = child(_HnitBtn, "count");
    _ShuffleCountTex = child(_ShuffleBtn, "count");
    _BoomEffect = child(_BoomBtn, "_Rotate");
    _HnitEffect = child(_HnitBtn, "_Rotate");
    _ShuffleEffect = child(_ShuffleBtn, "_Rotate");
    _BoomTran = tran(_BoomBtn);
    _HnitTran = tran(_HnitBtn);
    _ShuffleTran = tran(_ShuffleBtn);
    // The click handlers keep a raw window pointer, so they test this token first and touch the
    // window only while it lives.
    auto life = wnd.Life();
    MahjongWnd* w = &wnd;
    auto bind = [life, w](const std::shared_ptr<gui::GButton>& b, void (MahjongNavigation::*f)()) {
        if (!b) return;
        b->SetTitle(std::to_string(kPrice));
        b->onClick().Add([life, w, f](gui::EventContext* ctx) {
            // Keeps the tap from also reaching click listeners on the parents of the button.
            if (ctx) ctx->StopPropagation();
            auto p = life.lock();
            if (p && *p && w->_Navigation) (w->_Navigation.get()->*f)();
        });
    };
    bind(_ShuffleBtn, &MahjongNavigation::_ClickShuffle);
    bind(_HnitBtn, &MahjongNavigation::_ClickHint);
    bind(_BoomBtn, &MahjongNavigation::_ClickBoom);
    if (_PauseBtn)
        _PauseBtn->onClick().Add([life, w] {
            auto p = life.lock();
            if (p && *p && w->_Navigation) w->_Navigation->_ClickPause();
        });
    for (auto& e : {_BoomEffect, _HnitEffect, _ShuffleEffect})
        if (e) e->SetVisible(false);
    _GameProps();
}

std::string MahjongNavigation::CountText(int32_t shown) { return shown <= 0 ? "+" : std::to_string(shown); }

// The getter and the setter share one name, so callers pass the same address twice and the
// parameter types pick the overload. Callers check Shown first: with 0 stored and 250 coins it
// gives 2, and one use then asks for 100 coins.
void MahjongNavigation::Pay(int32_t (*get)(), void (*set)(int32_t)) {
    if (get() > 0) set(get() - 1);
    else Msg::Send(MsgID::UseCoin, kPrice);
}

void MahjongNavigation::_ClickShuffle() {
    if (GlobalData::_Win()) return;
    HideEffect();
    if (GlobalData::_IsShuffle) {
        // A shuffle is still running; nothing is charged for the second press.
        Msg::PlaySound("错误");
        return;
    }
    if (Shown(GlobalData::_ShuffleCount(), Msg::GetCoins()) <= 0) {
        Msg::Send(MsgID::OpenHnits, 1);
        return;
    }
    Pay(&GlobalData::_ShuffleCount, &GlobalData::_ShuffleCount);
    tasks(TaskType::UseRefash);
    // The counts are refreshed in there, after the payment, so this method does not do it again.
    _FreeShuffle();
}

void MahjongNavigation::_FreeShuffle() {
    if (GlobalData::_IsShuffle || GlobalData::_Win()) return;
    Msg::PlaySound("mahjong_刷新");
    // Set before the tiles move out, so that the other tools and a second shuffle are refused from
    // here on.
    GlobalData::_IsShuffle = true;
    if (_Wnd._GameCenter) _Wnd._GameCenter->TweenOut(nullptr);
    _GameProps();
}

void MahjongNavigation::_ClickHint() {
    if (GlobalData::_Win() || GlobalData::_IsShuffle) return;
    HideEffect();
    // Tested before the price, so a board with nothing to hint never costs a use.
    if (!Hnits::CanHnit()) {
        Msg::Send(MsgID::OpenHnits, 0);
        return;
    }
    if (Shown(GlobalData::_HnitCount(), Msg::GetCoins()) <= 0) {
        Msg::Send(MsgID::OpenHnits, 2);
        return;
    }
    _FreeHnit();
    Pay(&GlobalData::_HnitCount, &GlobalData::_HnitCount);
    _GameProps();
    tasks(TaskType::UseTips);
}

void MahjongNavigation::_FreeHnit() {
    if (GlobalData::_Win() || GlobalData::_IsShuffle) return;
    if (!Hnits::CanHnit()) {
        Msg::Send(MsgID::OpenHnits, 0);
        return;
    }
    Msg::PlaySound("mahjong_提示");
    Hnits::Hnit();
    if (_Wnd._GameCenter) _Wnd._GameCenter->Sync();
}

void MahjongNavigation::_ClickBoom() {
    if (GlobalData::_Win() || GlobalData::_IsShuffle) return;
    HideEffect();
    // The bomb asks CanMatch where the hint asks CanHnit, so one of the two tools can be refused
    // while the other works.
    if (!Hnits::CanMatch()) {
        Msg::Send(MsgID::OpenHnits, 0);
        return;
    }
    if (Shown(GlobalData::_BoomCount(), Msg::GetCoins()) <= 0) {
        Msg::Send(MsgID::OpenHnits, 3);
        return;
    }
    Pay(&GlobalData::_BoomCount, &GlobalData::_BoomCount);
    tasks(TaskType::LJ_Bom);
    Bomb();
    _GameProps();
}

void MahjongNavigation::_FreeBoom() {
    if (GlobalData::_Win() || GlobalData::_IsShuffle) return;
    if (!Hnits::CanMatch()) {
        Msg::Send(MsgID::OpenHnits, 0);
        return;
    }
    Bomb();
}

void MahjongNavigation::Bomb() { _Wnd.Bomb(); }

void MahjongNavigation::_ClickPause() { Msg::Send(MsgID::OpenPauseWnd, 4); }

void MahjongNavigation::_GameProps() {
    const int32_t coins = Msg::GetCoins();
    if (_ShuffleCountTex) _ShuffleCountTex->SetText(CountText(Shown(GlobalData::_ShuffleCount(), coins)));
    if (_HintCountTex) _HintCountTex->SetText(CountText(Shown(GlobalData::_HnitCount(), coins)));
    if (_BoomCountTex) _BoomCountTex->SetText(CountText(Shown(GlobalData::_BoomCount(), coins)));
}

// Two counters run here. _Tick spaces out the idle check, while _Tsm times the pulse and advances
// only while _Effect is set.
void MahjongNavigation::OnUpdate(int32_t tick) {
    _Tick += tick;
    if (_Tick > 1000) {
        _Tick = 0;
        // More than 6 seconds without a match starts the pulse; a match made meanwhile brings the
        // difference down again and the next check stops it.
        if (engine::Time::time() - GlobalData::_PengStime > 6.0) ShowEffect();
        else HideEffect();
    }
    if (!_Effect) return;
    _Tsm += tick;
    // The effect is hidden while _Tsm is above 12000 and up to 15000. Past that it is shown and
    // played again and the cycle restarts at 0.
    if (_Tsm > 15000) {
        if (_Current) _Current->SetVisible(true);
        if (_CurrentTran) _CurrentTran->Play();
        _Tsm = 0;
    } else if (_Tsm > 12000) {
        if (_Current) _Current->SetVisible(false);
    }
}

void MahjongNavigation::ShowEffect() {
    if (_Effect) return;
    _Tsm = 0;
    _Effect = true;
    const int32_t r = engine::Random::Range(0, 3);
    // The effect and its transition have to come from the same tool, so both lines map r alike: 0
    // bomb, 1 shuffle, otherwise hint.
    _Current = r == 0 ? _BoomEffect : r == 1 ? _ShuffleEffect : _HnitEffect;
    _CurrentTran = r == 0 ? _BoomTran : r == 1 ? _ShuffleTran : _HnitTran;
    if (_Current) _Current->SetVisible(true);
    // A count of -1 repeats the transition until it is stopped.
    if (_CurrentTran) _CurrentTran->Play(-1, 0, nullptr);
}

void MahjongNavigation::HideEffect() {
    if (!_Effect) return;
    _Effect = false;
    // Stopping counts as activity, so a pressed tool also earns a full new waiting time before the
    // next pulse.
    GlobalData::_PengStime = engine::Time::time();
    if (_Current) _Current->SetVisible(false);
    // Jumps to the end state without running the completion callback.
    if (_CurrentTran) _CurrentTran->Stop(true, false);
}

void MahjongNavigation::ChangeLge() {
    auto com = _Wnd._Wnd();
    auto lower = com && com->GetChild("_Lower") ? com->GetChild("_Lower")->asCom() : nullptr;
    if (auto t = lower ? lower->GetChild("pausetxt") : nullptr) _MText(t, "暂停");
}

}  // namespace Mahjong
