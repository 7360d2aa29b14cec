/*
 * Draws the current piece with widgets that already exist in the area: one die for a single, a
 * nested component for a pair. SetData places the piece at rest. Tween calls it first, then moves
 * the dice back to the start point and animates them to the places just set. For a pair, two
 * single dice do the flying and are swapped for the real slots on landing.
 */
#include "games/dice/play/DiceCur.h"

#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/DiceIcon.h"
#include "games/dice/views/UIDiceInfo.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

namespace Dice {

namespace {
// A missing parent, a missing child or a child of another kind ends in null, so lookups can be
// chained without checks between them.
std::shared_ptr<gui::GComponent> Com(const std::shared_ptr<gui::GComponent>& parent, const char* name) {
    auto o = parent ? parent->GetChild(name) : nullptr;
    return o ? o->asCom() : nullptr;
}

void SetDie(const std::shared_ptr<gui::GComponent>& die, int32_t value, int32_t mark) {
    if (!die) return;
    DiceIcon::SetDiceIcon(die, value);
    // The mark number is used directly as the controller page, so the pages must keep the order of
    // the mark values.
    if (auto up = Com(die, "_Up"))
        if (auto c = up->GetController("status")) c->SetSelectedIndex(mark);
    if (auto m = die->GetChild("_Mask")) m->SetVisible(false);
}
}  // namespace

DiceCur::DiceCur(const std::shared_ptr<gui::GComponent>& area) : area_(area) {
    _DiceTweenA = Com(area, "_SingleA");
    _DiceTweenB = Com(area, "_SingleB");
    _Effect = area ? area->GetChild("_Zero") : nullptr;
    _Point = area ? area->GetChild("_Point") : nullptr;
    _DoubleRoot = Com(area, "_UIDouble");
    _UIDouble = Com(_DoubleRoot, "_UIDouble");
    // The names shift by one here: _DiceB is the pair's slot A and _DiceC its slot B.
    _DiceB = Com(_UIDouble, "_DiceA");
    _DiceC = Com(_UIDouble, "_DiceB");
    if (_UIDouble) _Tran = _UIDouble->GetTransition("reset");
    if (_DiceTweenA) _TranA = _DiceTweenA->GetTransition("tran");
    if (_DoubleRoot) _TranB = _DoubleRoot->GetTransition("tran");
}

// Goes through global coordinates because the pair's slots sit deeper in the tree than the area's
// own children.
Vector2 DiceCur::Local(const std::shared_ptr<gui::GObject>& o) const {
    if (!o || !area_) return {};
    auto g = o->LocalToGlobal({o->width() / 2, o->height() / 2});
    auto l = area_->GlobalToLocal(g);
    return {l.x, l.y};
}

void DiceCur::Hide() {
    // The casts give the braced list a single element type, which the loop needs.
    for (auto o : {std::static_pointer_cast<gui::GObject>(_DiceTweenA), std::static_pointer_cast<gui::GObject>(_DiceTweenB),
                   std::static_pointer_cast<gui::GObject>(_DoubleRoot)})
        if (o) o->SetVisible(false);
}

void DiceCur::SetData(bool show) {
    DiceGame* game = GameCenter::_Game;
    if (!game || !area_) return;
    const DiceInfo& piece = game->_Current(StaticTool::_IsGuideA());
    Hide();
    Vector2 zero = Local(_Effect);
    if (piece.single) {
        if (_DiceTweenA) {
            // Stops an entry still under way, which would otherwise go on moving the die after it
            // is placed.
            gui::GTween::Kill(_DiceTweenA);
            SetDie(_DiceTweenA, piece.a, piece._SuperID1);
            _DiceTweenA->SetXY(zero.x, zero.y);
            _DiceTweenA->SetScale(_Scale.x, _Scale.y);
            _DiceTweenA->SetVisible(show);
        }
    } else if (_DoubleRoot && _UIDouble) {
        UIDiceInfo::Layout(_UIDouble, piece);
        if (_Tran) _Tran->Play();
        // Tween hides both slots until its dice land, so they have to be shown again for a pair at
        // rest.
        if (_DiceB) _DiceB->SetVisible(true);
        if (_DiceC) _DiceC->SetVisible(true);
        _DoubleRoot->SetXY(zero.x, zero.y);
        _DoubleRoot->SetScale(_Scale.x, _Scale.y);
        _DoubleRoot->SetVisible(show);
    }
}

void DiceCur::Tween() {
    DiceGame* game = GameCenter::_Game;
    if (!game || !area_) return;
    // Must come before the positions are read: the slots give correct landing points only once the
    // pair has been laid out, placed and scaled.
    SetData(true);
    const DiceInfo& piece = game->_Current(StaticTool::_IsGuideA());
    const Vector2 zero = Local(_Effect), point = Local(_Point);
    if (piece.single) {
        // Tool pieces have no entry and simply stay where SetData put them.
        if (!_DiceTweenA || piece._IsSuper) return;
        _DiceTweenA->SetXY(point.x, point.y);
        _DiceTweenA->SetScale(_MinScale.x, _MinScale.y);
        _DiceTweenA->TweenScale({_Scale.x, _Scale.y}, 0.3f);
        // Copied so that the callback holds the transition itself and does not depend on this
        // object.
        auto tranA = _TranA;
        _DiceTweenA->TweenMove({zero.x, zero.y}, 0.3f)->SetEase(gui::EaseType::QuadOut)->OnComplete([tranA] {
            if (tranA) tranA->Play();
        });
        return;
    }
    if (!_DiceTweenA || !_DiceTweenB || !_DiceB || !_DiceC) return;
    // Two singles fly in and turn into the pair's two dice.
    _DiceB->SetVisible(false);
    _DiceC->SetVisible(false);
    // The outer locals are captured by reference because both calls happen before this method
    // returns. The completion callback runs later and therefore copies its pointers.
    auto flyIn = [&](const std::shared_ptr<gui::GComponent>& single, const std::shared_ptr<gui::GComponent>& slot,
                     int32_t value, int32_t mark, float delay, std::shared_ptr<gui::Transition> after) {
        SetDie(single, value, mark);
        single->SetXY(point.x, point.y);
        single->SetScale(_MinScale.x, _MinScale.y);
        single->SetVisible(true);
        const Vector2 to = Local(slot);
        // Scale and move share the same delay; otherwise the die would grow before it sets off.
        single->TweenScale({_Scale.x, _Scale.y}, 0.3f)->SetDelay(delay);
        single->TweenMove({to.x, to.y}, 0.3f)->SetDelay(delay)->SetEase(gui::EaseType::QuadOut)->OnComplete(
            [single, slot, after] {
                single->SetVisible(false);
                slot->SetVisible(true);
                if (after) after->Play();
            });
    };
    // The slot getters follow the piece's rotation: a pair of 2 and 5 turned twice sends the 5 to
    // slot A, along with its mark.
    flyIn(_DiceTweenA, _DiceB, piece.ValueInA(), piece.MarkInA(), 0, nullptr);
    // Starts 0.1 s later and lands last, at 0.4 s, so the pair's closing transition is tied to
    // this die.
    flyIn(_DiceTweenB, _DiceC, piece.ValueInB(), piece.MarkInB(), 0.1f, _TranB);
}

}  // namespace Dice
