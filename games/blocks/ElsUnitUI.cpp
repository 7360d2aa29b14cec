/*
 * Draws one cell with a pooled object whose gui component is built on first use and kept between
 * leases. Get takes an object from the pool, attaches and paints it; Reset makes it neutral and
 * detaches it. Delayed work can outlast a lease, so BeginCarsh and SetGray capture life_ and the
 * lease number, and their callbacks do nothing once the object is deleted or serves another cell.
 */
#include "games/blocks/ElsUnitUI.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/effects/CrashBox.h"
#include "framework/pools/PoolsMgr.h"
#include "games/blocks/model/ElsBurst.h"
#include "games/blocks/model/ElsCell.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

ElsUnitUI::~ElsUnitUI() {
    *life_ = nullptr;
    if (box) box->Dispose();
}

void ElsUnitUI::Build() {
    auto o = gui::UIPackage::CreateObject("Game", "elsunit");
    box = o ? o->asCom() : nullptr;
    if (!box) {
        engine::Log::Error("Blocks: component \"elsunit\" of package \"Game\" is missing");
        // An empty component stands in so that Get can still attach and place the box; the setters
        // test their controllers for null.
        box = std::make_shared<gui::GComponent>();
    }
    _CtrlStatus = box->GetController("Status");
    _Color = box->GetController("color");
    _TipsCtrl = box->GetController("Tips");
    _TipsTransition = box->GetTransition("show");
}

ElsUnitUI* ElsUnitUI::Get(int32_t index, int32_t x, int32_t y, const std::shared_ptr<gui::GComponent>& parent,
                          float posX, float posY, int32_t colour) {
    auto* u = static_cast<ElsUnitUI*>(PoolsMgr::Get(PoolType::ElsUnitUI));
    if (!u) return nullptr;
    // Normally the box from an earlier lease is reused; one that was disposed meanwhile is built
    // again, along with its controllers.
    if (!u->box || u->box->isDisposed()) u->Build();
    u->_Index = index;
    u->_X = x;
    u->_Y = y;
    if (parent) parent->AddChild(u->box);
    u->box->SetXY(posX, posY);
    u->_Colored(colour);
    u->__ColorIndex = colour;
    return u;
}

ElsStatus ElsUnitUI::_Status() const {
    return _CtrlStatus ? static_cast<ElsStatus>(_CtrlStatus->selectedIndex()) : ElsStatus::NONE;
}

void ElsUnitUI::_Status(ElsStatus s) {
    if (_CtrlStatus && _CtrlStatus->selectedIndex() != static_cast<int>(s))
        _CtrlStatus->SetSelectedIndex(static_cast<int>(s));
    // Alpha is set on every call, so leaving HIGHLIGHT restores full opacity.
    if (box) box->SetAlpha(s == ElsStatus::HIGHLIGHT ? 0.6f : 1.0f);
    if (s == ElsStatus::FILL) _Tips(Tips::NONE);
}

void ElsUnitUI::_Colored(int32_t c) {
    // The colour is remembered even without a controller, because Clone and the burst effect read
    // it from here.
    _MColored = c;
    if (_Color && _Color->selectedIndex() != c) _Color->SetSelectedIndex(c);
}

void ElsUnitUI::_Tips(Tips t) {
    if (tips == t) return;
    tips = t;
    if (_TipsCtrl) _TipsCtrl->SetSelectedIndex(static_cast<int>(t));
    if (!_TipsTransition) return;
    if (t == Tips::TIPS) {
        // A hint that is already playing is not started over.
        if (!_TipsTransition->playing()) _TipsTransition->Play(-1, 0, nullptr);
    } else {
        _TipsTransition->Stop(true, false);
    }
}

void ElsUnitUI::_Gray(bool gray) {
    if (box) box->SetGrayed(gray);
}

void ElsUnitUI::Show(const ElsCell& cell) {
    _Colored(cell._Colored);
    _Status(cell._Status);
}

ElsUnitUI* ElsUnitUI::Clone() const {
    auto parent = box ? box->parent() : nullptr;
    // The copy comes from the pool with a lease of its own, so the board cell can be repainted
    // while the copy waits to burst.
    auto* c = Get(_Index, _X, _Y, parent ? parent->asCom() : nullptr, box ? box->x() : 0, box ? box->y() : 0,
                  _MColored);
    if (!c) return nullptr;
    c->_MinDisBom = _MinDisBom;
    c->_Status(_Status());
    return c;
}

void ElsUnitUI::BeginCarsh() {
    const uint32_t lease = PoolLease();
    // A cell with _MinDisBom 0 bursts after 0.08 s, one with 5 after 0.28 s, so the burst runs
    // along the line. The value must be set before this call.
    const float delay = static_cast<float>(_MinDisBom + 2) * 0.04f;
    std::weak_ptr<ElsUnitUI*> life = life_;
    gui::GTween::DelayedCall(delay)->OnComplete([life, lease] {
        if (auto p = life.lock(); p && *p) (*p)->Carsh(lease);
    });
}

void ElsUnitUI::Carsh(uint32_t lease) {
    // The copy went back to its pool meanwhile (its window closed): it is no longer ours.
    if (_Reseted_ || PoolLease() != lease) return;
    // A box that is no longer on screen has no place to burst from, so the copy is just given
    // back.
    if (!box || box->isDisposed() || !box->parent()) {
        PoolsMgr::Reset(this, lease);
        return;
    }
    // The position is taken while the box still has its parent. It is a local copy, so the message
    // below can use it after this object has gone back to the pool.
    const Vector2 at = _GlobalCenter();
    const int32_t pool = ElsBurst::EffectPool(_MColored);
    if (auto* fx = dynamic_cast<CrashBox*>(PoolsMgr::Get(static_cast<PoolType>(pool)))) fx->SetValue(at);
    PoolsMgr::Reset(this, lease);
    Msg::Send(MsgID::PlareStar, at);
}

void ElsUnitUI::SetGray(float delay, bool gray) {
    const uint32_t lease = PoolLease();
    std::weak_ptr<ElsUnitUI*> life = life_;
    gui::GTween::DelayedCall(delay)->OnComplete([life, lease, gray] {
        auto p = life.lock();
        // Both tests are needed: the object may be lying in the pool, or may already be leased
        // again for another cell.
        if (p && *p && !(*p)->_Reseted_ && (*p)->PoolLease() == lease) (*p)->_Gray(gray);
    });
}

void ElsUnitUI::SetScale(float s) {
    if (box) box->SetScale(s, s);
}

void ElsUnitUI::ResetToParent() {
    if (!box) return;
    auto parent = box->parent();
    auto grand = parent ? parent->parent() : nullptr;
    // Without a grandparent that is a component, the box stays where it is.
    if (auto g = grand ? grand->asCom() : nullptr) {
        g->AddChild(box);
        box->SetXY(5000, 5000);
    }
}

Vector2 ElsUnitUI::xy() const { return box ? Vector2{box->x(), box->y()} : Vector2{}; }

Vector2 ElsUnitUI::_GlobalCenter() const {
    if (!box) return {};
    return box->LocalToGlobal({box->width() / 2, box->height() / 2});
}

void ElsUnitUI::Reset() {
    _Index = _X = _Y = -1;
    _MinDisBom = 9999;
    if (!box) return;
    // Tweens on the box must not run on into the next lease. The delayed calls of BeginCarsh and
    // SetGray are not bound to the box; their lease check stops them instead.
    gui::GTween::Kill(box);
    box->SetGrayed(false);
    box->SetScale(1, 1);
    // This also brings alpha back to 1. The colour is left alone, since Get sets it for the next
    // user.
    _Status(ElsStatus::NONE);
    _Tips(Tips::NONE);
    box->RemoveFromParent();
}
