/*
 * Shows the tutorial pointers on the UI root. Each is made when first asked for, brought to the
 * front on later calls and disposed when turned off, with the components kept in shared statics.
 * The hand differs from the rest: it runs an endless chain of transition and tween callbacks, each
 * carrying the generation it was started with, and raising handGen_ ends that chain. Points are
 * stored or passed in screen coordinates and converted to the root's just before use.
 */
#include "games/dice/play/GuideManager.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/StaticTool.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace Dice {

std::shared_ptr<gui::GComponent> GuideManager::_Hand;
std::shared_ptr<gui::Transition> GuideManager::_HandTran;
Vector2 GuideManager::_Start;
Vector2 GuideManager::_End;
bool GuideManager::_Show = false;
std::shared_ptr<gui::GComponent> GuideManager::_GuideTap;
std::shared_ptr<gui::Controller> GuideManager::_GuideCtrl;
std::shared_ptr<gui::GComponent> GuideManager::_Jiantou;
std::shared_ptr<gui::GComponent> GuideManager::_GuideText;
uint32_t GuideManager::handGen_ = 0;
uint32_t GuideManager::textGen_ = 0;

namespace {

// Falls back to GRoot while the UI root is unset or disposed, and gives null only when GRoot is
// missing too, so callers test the result.
std::shared_ptr<gui::GComponent> Root() {
    if (UIRoot::inst && UIRoot::inst->_UIRoot && !UIRoot::inst->_UIRoot->isDisposed()) return UIRoot::inst->_UIRoot;
    if (auto* r = gui::GRoot::inst()) return std::static_pointer_cast<gui::GComponent>(r->shared_from_this());
    return nullptr;
}

// A screen point in the UI root's coordinates.
Vector2 ToRoot(Vector2 p) {
    auto root = Root();
    if (!root) return p;
    auto l = root->GlobalToLocal({p.x, p.y});
    return {l.x, l.y};
}

// Logs and returns null when the package has no such component, so each caller has to cope with a
// pointer that could not be made.
std::shared_ptr<gui::GComponent> Make(const char* pkg, const char* name) {
    auto o = gui::UIPackage::CreateObject(pkg, name);
    auto c = o ? o->asCom() : nullptr;
    if (!c) {
        engine::Log::Error(std::string("GuideManager: component \"") + name + "\" of package \"" + pkg + "\" is missing");
        return nullptr;
    }
    c->SetTouchable(false);
    if (auto root = Root()) root->AddChild(c);
    return c;
}

// A kept reference can be non-null after its component was disposed, so both are tested before a
// pointer is reused.
bool Alive(const std::shared_ptr<gui::GComponent>& c) { return c && !c->isDisposed(); }

// Above the window that showed it last (a window brought to the front covers older pointers).
void Front(const std::shared_ptr<gui::GComponent>& c) {
    // Adding a child the root already holds moves it to the top of the drawing order. A component
    // under another parent is left where it is.
    if (auto root = Root(); root && c && c->parent() == root) root->AddChild(c);
}

void Drop(std::shared_ptr<gui::GComponent>& c) {
    if (c) {
        // Tweens end before the disposal so that none goes on moving a dead component.
        gui::GTween::Kill(c);
        c->Dispose();
    }
    c.reset();
}

}  // namespace

void GuideManager::MaxGuide(int32_t value) {
    if (value != 7) return;
    auto& store = engine::SettingsStore::Current();
    if (store.GetInt("MergeUP7", 0) != 0) return;
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    // Marked only once a game is known to exist, so a call without one does not use up the single
    // run of this tutorial.
    store.SetInt("MergeUP7", 1);
    game->_Factory._GuideMax7 = 2;
    StaticTool::_IsGuideB = true;
    // The tools tutorial gives way: one hand on screen at a time. It comes
    // back when this one ends and the tool is still untaken.
    Finger::Stop();
    SetTap({}, -1);
    // A tool piece stays in hand; the two 7s follow it.
    if (game->HasCurrent() && game->_Current(false)._IsSuper) {
        Msg::Send(MsgID::DiceRefresh);
        return;
    }
    // Reached with an empty hand or an ordinary piece. The factory count and _IsGuideB are already
    // set, so a handler of this message finds the tutorial under way.
    Msg::Send(MsgID::DiceFreeShuffle);
}

// Also false during the 0.2 s rest between rounds, when HandLoop has hidden the hand although its
// loop goes on.
bool GuideManager::HandShown() { return Alive(_Hand) && _Show && _Hand->visible(); }

void GuideManager::ShowHand(Vector2 start, Vector2 end, bool recreate) {
    if (recreate) {
        Drop(_Hand);
        _HandTran.reset();
    }
    if (!Alive(_Hand)) {
        _Hand = Make("UtilsPkg", "Guide");
        _HandTran = _Hand ? _Hand->GetTransition("play2") : nullptr;
    }
    // The path is kept even when the hand could not be made, so Show can try it again later.
    _Start = start;
    _End = end;
    if (!_Hand) return;
    // The hand stays above the other pointers.
    Front(_Hand);
    _Show = true;
    HandLoop(++handGen_);
}

// One round: play2, a 1.5 s move to the end point, play2 again, hide, rest 0.2 s, then the next
// round. Without the transition the steps follow each other directly.
void GuideManager::HandLoop(uint32_t gen) {
    if (gen != handGen_ || !Alive(_Hand) || !_Show) return;
    // Converted anew each round, so the hand follows a root whose position or scale has changed.
    const Vector2 s = ToRoot(_Start), e = ToRoot(_End);
    gui::GTween::Kill(_Hand);
    _Hand->SetXY(s.x, s.y);
    _Hand->SetScale(1, 1);
    _Hand->SetAlpha(1);
    _Hand->SetVisible(true);
    // The callbacks hold their own reference, so the isDisposed test stays valid after _Hand is
    // reset or replaced.
    auto hand = _Hand;
    auto tran = _HandTran;
    auto move = [gen, hand, tran, e] {
        if (gen != handGen_ || hand->isDisposed()) return;
        hand->TweenMove({e.x, e.y}, 1.5f)->OnComplete([gen, hand, tran] {
            if (gen != handGen_ || hand->isDisposed()) return;
            auto again = [gen, hand] {
                if (gen != handGen_ || hand->isDisposed()) return;
                hand->SetVisible(false);
                // A short rest before the next round.
                gui::GTween::DelayedCall(0.2f)->OnComplete([gen] { HandLoop(gen); });
            };
            if (tran)
                tran->Play(again);
            else
                again();
        });
    };
    if (tran)
        tran->Play(move);
    else
        move();
}

void GuideManager::HideHand() {
    _Show = false;
    // Tells callbacks still waiting, such as the rest timer, that their round is over; otherwise
    // the timer could start the loop again after a new show.
    ++handGen_;
    if (Alive(_Hand)) {
        gui::GTween::Kill(_Hand);
        _Hand->SetVisible(false);
    }
}

void GuideManager::Show() { ShowHand(_Start, _End, true); }

void GuideManager::SetJiantou(int32_t a, int32_t b) {
    if (a == -1) {
        Drop(_Jiantou);
        return;
    }
    if (!Alive(_Jiantou)) {
        _Jiantou = Make("Game", "_GuideJiantou");
        if (!_Jiantou) return;
        // Started once, on creation, and repeated without end; later calls only move the arrow.
        if (auto t = _Jiantou->GetTransition("bob")) t->Play(-1, 0);
    }
    // Over a pair one above the other it points at the upper cell, so the
    // arrow never covers the other target.
    Vector2 at = DiceDataMgr::GetPos(a, b);
    if (b >= 0) {
        const Vector2 pa = DiceDataMgr::GetPos(a, -1), pb = DiceDataMgr::GetPos(b, -1);
        // Cells whose x differs by less than 10 count as one column. Screen y grows downwards, so
        // of y 400 and y 528 the cell at 400 is taken. A pair side by side keeps the position from
        // GetPos(a, b).
        if (std::fabs(pa.x - pb.x) < 10) at = pa.y < pb.y ? pa : pb;
    }
    const Vector2 p = ToRoot(at);
    Front(_Jiantou);
    _Jiantou->SetXY(p.x, p.y);
    _Jiantou->SetVisible(true);
}

void GuideManager::SetTap(Vector2 point, int32_t state) {
    if (state == -1) {
        Drop(_GuideTap);
        _GuideCtrl.reset();
        return;
    }
    if (!Alive(_GuideTap)) {
        _GuideTap = Make("Game", "_GuideTips");
        if (!_GuideTap) return;
        _GuideCtrl = _GuideTap->GetController("status");
        // These three stay in English in every language.
        if (auto t = _GuideTap->GetChild("tex1")) t->SetText("Drag the dice");
        if (auto t = _GuideTap->GetChild("tex2")) t->SetText("Tap to rotate");
        if (auto t = _GuideTap->GetChild("tex3")) t->SetText("TAP");
    }
    const Vector2 p = ToRoot(point);
    Front(_GuideTap);
    _GuideTap->SetXY(p.x, p.y);
    // Set on every call, so the 0.8 of state 4 does not stay on for the next state.
    const float scale = state == 4 ? 0.8f : 1.0f;
    _GuideTap->SetScale(scale, scale);
    _GuideTap->SetVisible(true);
    // State 2 selects page 2, state 4 selects page 3, and a state outside the range, such as 7,
    // falls back to page 0.
    if (_GuideCtrl) _GuideCtrl->SetSelectedIndex(state == 4 ? 3 : (state >= 0 && state <= 3 ? state : 0));
    // A pulse already playing is left alone, so moving the hint does not restart it.
    if (auto t = _GuideTap->GetTransition("pulse"); t && !t->playing()) t->Play(-1, 0);
}

void GuideManager::SetGuideText(int32_t index) {
    static const char* const kKeys[] = {"合成3个相同骰子！获得高分！", "合成3个相同骰子获得新骰子", "追求更高的分数!"};
    if (index < 1 || index > 3) {
        // Both -1 and a bad index remove the text, but only the bad one, such as 0 or 4, is
        // logged.
        if (index != -1) engine::Log::Warning("GuideManager: no goal text " + std::to_string(index));
        Drop(_GuideText);
        return;
    }
    if (!Alive(_GuideText)) {
        _GuideText = Make("Game", "引导目标");
        if (!_GuideText) return;
    }
    auto root = Root();
    const float w = root ? root->width() : 720.0f;
    Front(_GuideText);
    _GuideText->SetXY(w / 2, 200);
    _GuideText->SetSize(w, _GuideText->height());
    _GuideText->SetVisible(true);
    if (auto t = _GuideText->GetChild("title")) _MText(t, kKeys[index - 1]);
    if (auto t = _GuideText->GetTransition("show")) t->Play();
    ++textGen_;
}

void GuideManager::Clear() {
    // Comes first so that the generation has moved on before the hand is disposed.
    HideHand();
    Drop(_Hand);
    _HandTran.reset();
    Drop(_Jiantou);
    SetTap({}, -1);
    Drop(_GuideText);
}

}  // namespace Dice
