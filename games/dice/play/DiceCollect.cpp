/*
 * Follows the game's collect score with a bar and swaps the bar's icon for a tool button at 100.
 * Refresh only sets a new target; OnUpdate then eases the fill and counts the title up over the
 * following ticks. Reset skips the motion and puts every part in its final state. Work that
 * finishes later reaches the object through life_, so it does nothing once the bar has been
 * destroyed.
 */
#include "games/dice/play/DiceCollect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/DiceEffect.h"
#include "games/dice/views/UISuperDice.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Dice {

namespace {
int32_t ModelCount() { return GameCenter::_Game ? GameCenter::_Game->_Data._CollectScore : 0; }

// The centre in global coordinates, so points from different parents can be compared. A missing
// object gives the origin.
Vector2 Centre(const std::shared_ptr<gui::GObject>& o) {
    if (!o) return {};
    auto g = o->LocalToGlobal({o->width() / 2, o->height() / 2});
    return {g.x, g.y};
}
}  // namespace

DiceCollect::DiceCollect(const std::shared_ptr<gui::GComponent>& wnd)
    : _Wnd(wnd), life_(std::make_shared<DiceCollect*>(this)) {
    // Without a window every widget stays null, which is why the methods test each one before use.
    if (!wnd) return;
    if (auto c = wnd->GetChild("_Collect")) _Collect = c->asCom();
    if (_Collect) {
        if (auto s = _Collect->GetChild("_SuperDice")) _MinSuper = s->asButton();
        if (auto m = _Collect->GetChild("mask")) _FillAmount = m->asImage();
        if (auto bg = _Collect->GetChild("_Bg"))
            if (auto bgc = bg->asCom()) _BackCol = bgc->GetController("status");
        // Merged dice fly into the bar.
        DiceEffect::_Target1 = Centre(_Collect->GetChild("_Blank1"));
        DiceEffect::_Target2 = Centre(_Collect->GetChild("_Blank2"));
    }
    if (auto s = wnd->GetChild("_Super")) _MaxSuper = s->asButton();
    if (auto t = wnd->GetChild("_ShuaXin")) _Target = t->asButton();
    if (_MaxSuper)
        _MaxSuper->onClick().Add([w = std::weak_ptr<gui::GComponent>(wnd)] {
            // The window holds the button and the button holds this handler, so a strong pointer
            // here would keep all three alive for good.
            if (auto p = w.lock())
                if (auto g = p->GetController("guide")) g->SetSelectedIndex(0);
            GuideManager::SetTap({}, -1);
            Msg::Send(MsgID::OpenDiceTool);
            Finger::Stop();
        });
}

// Callbacks test the inner pointer as well as the lock, so one that already holds the lock also
// sees that the bar is gone.
DiceCollect::~DiceCollect() { *life_ = nullptr; }

// Upper limits belong to the lower step: 20 gives 0, 21 gives 1, and anything above 80 gives 4.
int32_t DiceCollect::ColourStep(float count) {
    if (count <= 20) return 0;
    if (count <= 40) return 1;
    if (count <= 60) return 2;
    if (count <= 80) return 3;
    return 4;
}

void DiceCollect::SetTitle(int32_t n) {
    if (_MaxSuper) _MaxSuper->SetTitle(std::to_string(n) + "/" + std::to_string(kFull));
}

void DiceCollect::Refresh() {
    const int32_t count = ModelCount();
    if (static_cast<float>(count) == _CollectScore) return;
    // The stored score stops at 100, so a model count of 120 passes the equality test above on
    // each call. This flag keeps the flight from starting again.
    const bool wasFull = _CollectScore >= kFull;
    if (count < kFull) {
        if (_MaxSuper) _MaxSuper->SetVisible(false);
        if (_MinSuper) {
            _MinSuper->SetGrayed(true);
            _MinSuper->SetVisible(true);
        }
    } else if (!wasFull) {
        Full();
    }
    // The title counts on from the previous target: going from 40 to 46, OnUpdate shows 41, 42 and
    // so on up to 46.
    _OldScore = static_cast<int32_t>(_CollectScore);
    _CollectScore = static_cast<float>(std::min(count, kFull));
    _Loop = true;
    SetStatus();
}

void DiceCollect::Full() {
    if (_MinSuper) _MinSuper->SetVisible(false);
    std::shared_ptr<gui::GObject> title = _MaxSuper ? _MaxSuper->GetChild("title") : nullptr;
    if (title) title->SetAlpha(0);
    std::weak_ptr<DiceCollect*> life = life_;
    auto arrived = [life, title] {
        auto p = life.lock();
        if (!p || !*p) return;
        DiceCollect& self = **p;
        if (title) title->TweenFade(1, 1.0f);
        if (self._CollectScore < kFull) return;
        if (PlayerPrefsMgr::GetInt(kGuideTools, 0) == 0 && !StaticTool::_IsGuideB && self._ToolsGuide) self._ToolsGuide();
        // A tool may have been taken during the flight.
        if (self._MaxSuper && self._CollectScore >= kFull) self._MaxSuper->SetVisible(true);
    };
    // The wildcard flies from the bar's icon to where the tool button appears.
    if (!UISuperDice::Get(Centre(_MinSuper), Centre(_Target ? _Target : _MaxSuper), arrived, 0.01f)) arrived();
}

void DiceCollect::Reset() {
    _CollectScore = static_cast<float>(std::min(ModelCount(), kFull));
    // Equal scores leave the title nothing to count, and clearing _Loop stops an easing left over
    // from the last game.
    _OldScore = static_cast<int32_t>(_CollectScore);
    _Loop = false;
    _Tick = 0;
    const bool full = _CollectScore >= kFull;
    if (_MinSuper) {
        _MinSuper->SetGrayed(true);
        _MinSuper->SetVisible(!full);
    }
    if (_MaxSuper) {
        _MaxSuper->SetVisible(full);
        if (_Target) _MaxSuper->SetXY(_Target->x(), _Target->y());
        if (auto title = _MaxSuper->GetChild("title")) title->SetAlpha(1);
    }
    SetTitle(static_cast<int32_t>(_CollectScore));
    if (_FillAmount) _FillAmount->SetFillAmount(_CollectScore / kFull);
    SetStatus();
}

void DiceCollect::OnUpdate(int32_t tick) {
    _Tick += tick;
    // _Tick also grows while the title rests, so the first step after a rise can come at once.
    // Later steps need 100 ticks each.
    if (_Tick >= 100 && _OldScore < kFull && static_cast<float>(_OldScore) < _CollectScore) {
        ++_OldScore;
        _Tick = 0;
        SetTitle(_OldScore);
    }
    if (!_Loop || !_FillAmount) return;
    const float shown = _FillAmount->fillAmount() * kFull;
    // The share of the gap closed in this update, limited to 0 to 1 so that a long tick cannot
    // overshoot. Going from 40 to 50 with a tick of 16 closes 0.16 of the gap and gives 41.6.
    const float f = std::min(1.0f, std::max(0.0f, static_cast<float>(tick) * 0.01f));
    float next = shown + (_CollectScore - shown) * f;
    // Easing by a share of the gap hardly ever lands exactly, so the last hundredth is jumped and
    // the loop ends.
    if (std::fabs(_CollectScore - next) <= 0.01f) {
        next = _CollectScore;
        _Loop = false;
        if (_CollectScore >= kFull && _MinSuper) _MinSuper->SetGrayed(false);
    }
    _FillAmount->SetFillAmount(next / kFull);
}

void DiceCollect::SetStatus() {
    std::weak_ptr<DiceCollect*> life = life_;
    // The score is read when the delay ends, so several changes within a second all settle on the
    // latest colour.
    GameCenter::Later(1.0f, [life] {
        auto p = life.lock();
        if (!p || !*p || !(*p)->_BackCol) return;
        (*p)->_BackCol->SetSelectedIndex(ColourStep((*p)->_CollectScore));
    });
}

}  // namespace Dice
