/*
 * Flies a pooled gem picture between two screen points and reports its arrival. Get takes an
 * object from the pool, notes its lease and starts Fly, which has Make prepare the component and
 * then runs a delayed move tween. When the tween ends, the object goes back to the pool before the
 * caller hears of it.
 */
#include "games/dice/views/UIExpFly.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

UIExpFly::UIExpFly() = default;

UIExpFly::~UIExpFly() {
    if (_Com) _Com->Dispose();
}

void UIExpFly::Make() {
    if (_Com && gen_ == Dice::DiceDataMgr::_Generation) return;
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "ExpFly");
    _Com = o ? o->asCom() : nullptr;
    // An empty component stands in for a missing picture, so the flight still runs its course and
    // cb is still called.
    if (!_Com) {
        engine::Log::Error("UIExpFly: component \"ExpFly\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
}

UIExpFly* UIExpFly::Get(Vector2 from, Vector2 to, float wait, const MsgCallback& cb) {
    auto* e = static_cast<UIExpFly*>(PoolsMgr::Get(PoolType::UIExpFly));
    if (!e) return nullptr;
    e->lease_ = e->PoolLease();
    e->Fly(from, to, wait, cb);
    return e;
}

void UIExpFly::Fly(Vector2 from, Vector2 to, float wait, const MsgCallback& cb) {
    Make();
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetXY(from.x, from.y);
    _Com->SetVisible(true);
    const uint32_t lease = lease_;
    _Com->TweenMove({to.x, to.y}, 0.5f)
        ->SetEase(gui::EaseType::BackIn)
        ->SetDelay(wait < 0 ? 0 : wait)
        ->OnComplete([this, lease, cb] {
            // The lease ties this completion to the flight that set it up: if the pool refuses it,
            // neither sound nor callback follows.
            if (!PoolsMgr::Reset(this, lease)) return;
            Msg::PlaySound("经验值");
            if (cb) cb();
        });
}

void UIExpFly::Reset() {
    if (!_Com) return;
    gui::GTween::Kill(_Com);
    _Com->SetVisible(false);
}

void UIExpFly::Dispose() {
    if (_Com) _Com->Dispose();
    _Com = nullptr;
}
