/*
 * Shows a piece of one or two dice on the UI root and flies it to a point. Get lays out a pooled
 * component and attaches it; TweenBack or TweenDesk then moves it, and Finish returns it to the
 * pool and calls the caller back. The flights check the lease on arrival, so an old one cannot
 * finish a newer use.
 */
#include "games/dice/views/UIDiceInfo.h"

#include "framework/pools/PoolsMgr.h"
#include "games/dice/model/DiceInfo.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/DiceIcon.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

namespace {
void SetSlot(const std::shared_ptr<gui::GComponent>& com, const char* name, int32_t value, int32_t mark) {
    auto o = com->GetChild(name);
    auto die = o ? o->asCom() : nullptr;
    if (!die) return;
    Dice::DiceIcon::SetDiceIcon(die, value);
    if (auto up = die->GetChild("_Up"))
        if (auto c = up->asCom() ? up->asCom()->GetController("status") : nullptr) c->SetSelectedIndex(mark);
    if (auto m = die->GetChild("_Mask")) m->SetVisible(false);
    // The component is reused, so turn, alpha and scale are put back on each layout.
    die->SetRotation(0);
    die->SetAlpha(1);
    die->SetScale(1, 1);
}
}  // namespace

UIDiceInfo::UIDiceInfo() { Build(); }

void UIDiceInfo::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "_DragCom");
    _Com = o ? o->asCom() : std::make_shared<gui::GComponent>();
    _Com->SetTouchable(false);
}

UIDiceInfo::~UIDiceInfo() { _Com->Dispose(); }

void UIDiceInfo::Layout(const std::shared_ptr<gui::GComponent>& com, const DiceInfo& info) {
    if (!com) return;
    if (auto c = com->GetController("type")) c->SetSelectedIndex(info.Page());
    // A single piece takes its value and mark straight from a and _SuperID1 and leaves _DiceB
    // untouched; for a pair, info decides which die belongs in which slot.
    if (info.single) {
        SetSlot(com, "_DiceA", info.a, info._SuperID1);
    } else {
        SetSlot(com, "_DiceA", info.ValueInA(), info.MarkInA());
        SetSlot(com, "_DiceB", info.ValueInB(), info.MarkInB());
    }
}

UIDiceInfo* UIDiceInfo::Get(const DiceInfo& info) {
    auto* d = static_cast<UIDiceInfo*>(PoolsMgr::Get(PoolType::UIDiceInfo));
    if (!d) return nullptr;
    if (d->gen_ != Dice::DiceDataMgr::_Generation) d->Build();
    d->lease_ = d->PoolLease();
    Layout(d->_Com, info);
    if (auto* root = gui::GRoot::inst()) root->AddChild(d->_Com);
    d->_Com->SetRenderLayer(8);
    d->_Com->SetVisible(true);
    return d;
}

void UIDiceInfo::TweenBack(Vector2 from, Vector2 to, const std::function<void()>& cb) {
    _Com->SetXY(from.x, from.y);
    // Reset leaves the scale as it is, so each flight starts by setting it to 1.
    _Com->SetScale(1, 1);
    const uint32_t lease = lease_;
    _Com->TweenScale({0.84f, 0.84f}, 0.3f);
    // The move decides the end: Finish runs after 0.1 s, although the scaling is set for 0.3 s.
    _Com->TweenMove({to.x, to.y}, 0.1f)->OnComplete([this, lease, cb] {
        if (PoolLease() == lease && !reseted_) Finish(cb);
    });
}

void UIDiceInfo::TweenDesk(Vector2 from, Vector2 to, const std::function<void()>& cb) {
    _Com->SetXY(from.x, from.y);
    _Com->SetScale(1, 1);
    const uint32_t lease = lease_;
    _Com->TweenMove({to.x, to.y}, 0.05f)->OnComplete([this, lease, cb] {
        if (PoolLease() == lease && !reseted_) Finish(cb);
    });
}

void UIDiceInfo::Finish(const std::function<void()>& cb) {
    // Returned first, so cb runs when the piece is already hidden and off the root.
    PoolsMgr::Reset(this, lease_);
    if (cb) cb();
}

void UIDiceInfo::Reset() {
    gui::GTween::Kill(_Com);
    _Com->SetVisible(false);
    _Com->RemoveFromParent();
}

void UIDiceInfo::Dispose() { _Com->Dispose(); }
