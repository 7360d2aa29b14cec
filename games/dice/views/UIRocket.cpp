/*
 * Moves a pooled rocket along a Bezier curve by a repeating timer instead of a tween, so its speed
 * depends on elapsed time. Get only hands out a rocket with a current component and a fresh lease;
 * the caller then starts it with Tween. Each Step advances towards the next curve point and Place
 * draws position and heading. After the last point comes the burst, then the return to the pool,
 * then the callback.
 */
#include "games/dice/views/UIRocket.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/clock/TimeMgr.h"
#include "framework/effects/BezierUtils.h"
#include "framework/effects/Boom.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

UIRocket::UIRocket() { Build(); }

void UIRocket::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "UIRocket");
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("UIRocket: component \"UIRocket\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
    _Com->SetVisible(false);
    _Tran = _Com->GetTransition("t1");
}

UIRocket::~UIRocket() {
    if (timer_) timer_->Destroy();
    if (_Com) _Com->Dispose();
}

UIRocket* UIRocket::Get() {
    auto* r = static_cast<UIRocket*>(PoolsMgr::Get(PoolType::UIRocket));
    if (!r) return nullptr;
    // Components made under an older generation are replaced before use; the constructor's Build
    // covers only the first one.
    if (r->gen_ != Dice::DiceDataMgr::_Generation) r->Build();
    r->lease_ = r->PoolLease();
    return r;
}

void UIRocket::Tween(Vector2 from, Vector2 to, std::function<void()> cb) {
    cb_ = std::move(cb);
    to_ = to;
    pos_ = from;
    _Points = BezierUtils::GetBeizerList(from, BezierUtils::ControlPoint(from, to, -10, 100), to, kPoints);
    _Index = 0;
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetVisible(true);
    Place();
    if (_Tran) _Tran->Play();
    last_ = engine::Time::time() * 1000.0;
    if (timer_) timer_->Destroy();
    const uint32_t lease = lease_;
    timer_ = Morrowfen::TimeMgr::AddInterEvent(
        [this, lease](int32_t, double) {
            // A tick is dropped once the rocket is back in its pool or lent out again under
            // another lease.
            if (PoolLease() == lease && !reseted_) Step();
        },
        16, -1);
}

void UIRocket::Place() {
    _Com->SetXY(pos_.x, pos_.y);
    // Nose first: the picture points up.
    if (_Index < _Points.size()) {
        const Vector2 next = _Points[_Index];
        const float dx = next.x - pos_.x, dy = next.y - pos_.y;
        // Screen y grows downwards, so flying up gives -90 + 90 = 0 degrees and flying right gives
        // 0 + 90 = 90. Below 0.1 pixel of distance the direction means little, so the old angle
        // stays.
        if (dx * dx + dy * dy > 0.01f) _Com->SetRotation(std::atan2(dy, dx) * 57.29578f + 90.0f);
    }
}

void UIRocket::Step() {
    const double now = engine::Time::time() * 1000.0;
    const double dt = now - last_;
    // Updated before the early return, so a long pause is skipped once and not counted again on
    // the next tick.
    last_ = now;
    // After a long pause (the app was away) it picks up where it was.
    if (dt > 1000.0 || dt <= 0) return;
    // A 16 ms tick allows 16 * 0.5 = 8 pixels. A point 5 pixels away is reached and the other 3
    // are dropped; one 20 pixels away is approached by 8. At most one curve point is passed per
    // tick.
    float budget = static_cast<float>(dt) * kSpeed;
    if (_Index < _Points.size()) {
        const Vector2 next = _Points[_Index];
        const float dx = next.x - pos_.x, dy = next.y - pos_.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= budget) {
            pos_ = next;
            ++_Index;
        } else {
            pos_ = {pos_.x + dx / d * budget, pos_.y + dy / d * budget};
        }
        Place();
    }
    if (_Index < _Points.size()) return;
    if (auto* boom = dynamic_cast<Boom*>(PoolsMgr::Get(PoolType::Boom)))
        boom->SetValue(to_);
    else
        engine::Log::Warning("UIRocket: no bomb burst pool; the rocket lands without one");
    // Taken out of the member first: the callback may borrow this same rocket and call Tween,
    // which stores a new cb_.
    auto cb = std::move(cb_);
    cb_ = nullptr;
    PoolsMgr::Reset(this, lease_);
    if (cb) cb();
}

void UIRocket::Reset() {
    if (timer_) timer_->Destroy();
    timer_.reset();
    if (_Tran) _Tran->Stop(true, false);
    _Com->SetVisible(false);
    _Com->SetRotation(0);
    _Com->RemoveFromParent();
    _Points.clear();
    _Index = 0;
}

void UIRocket::Dispose() {
    if (_Com) _Com->Dispose();
}
