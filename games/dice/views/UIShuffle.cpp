/*
 * Throws a copy of a piece up and lets it drop off the bottom of the screen, using a simple
 * gravity step on a 16 ms timer. Get lays the copy out for the given piece and Tween must follow
 * to start the throw. Tween sets the spin and the starting speed, and Step moves the dice until
 * they are gone, then returns the object to its pool and runs the callback. Reset undoes the moves
 * and turns so that the next piece starts clean.
 */
#include "games/dice/views/UIShuffle.h"

#include "engine/Random.h"
#include "framework/clock/TimeMgr.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/model/DiceInfo.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/UIDiceInfo.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

UIShuffle::UIShuffle() { Build(); }

void UIShuffle::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "_DragCom");
    _Com = o ? o->asCom() : std::make_shared<gui::GComponent>();
    _Com->SetTouchable(false);
}

UIShuffle::~UIShuffle() {
    if (timer_) timer_->Destroy();
    _Com->Dispose();
}

UIShuffle* UIShuffle::Get(const DiceInfo& info) {
    auto* s = static_cast<UIShuffle*>(PoolsMgr::Get(PoolType::UIShuffle));
    if (!s) return nullptr;
    if (s->gen_ != Dice::DiceDataMgr::_Generation) s->Build();
    s->lease_ = s->PoolLease();
    s->single_ = info.single;
    // Pooled copies still carry the last piece's look, so the layout is redone on each Get.
    UIDiceInfo::Layout(s->_Com, info);
    return s;
}

void UIShuffle::Tween(float x, float y, const std::function<void()>& cb) {
    cb_ = cb;
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetScale(0.84f, 0.84f);
    _Com->SetXY(x, y);
    _Com->SetVisible(true);
    auto a = _Com->GetChild("_DiceA");
    auto b = _Com->GetChild("_DiceB");
    if (single_) {
        if (a) a->TweenRotate(static_cast<float>(engine::Random::Range(30, 41)), 1.0f);
        wait_ = 0;
    } else {
        if (a) a->TweenRotate(-static_cast<float>(engine::Random::Range(30, 41)), 0.3f);
        if (b) b->TweenRotate(static_cast<float>(engine::Random::Range(30, 41)), 0.3f);
        // Die A of a pair starts a random number of steps after die B, so the two part unevenly.
        wait_ = engine::Random::Range(0, 9);
    }
    // Negative is upwards. Step adds 10 before moving, so the first move is 0.16 * -140 = -22.4
    // pixels; the speed reaches 0 on step 15 and the fall begins.
    speed_ = -150;
    if (timer_) timer_->Destroy();
    timer_ = Morrowfen::TimeMgr::AddInterEvent([this](int32_t, double) { Step(); }, 16, -1);
}

void UIShuffle::Step() {
    auto a = _Com->GetChild("_DiceA");
    auto b = _Com->GetChild("_DiceB");
    speed_ += 10;
    const float dy = 0.16f * speed_;
    auto fall = [&](const gui::GObjectPtr& d, float dx) {
        if (d) d->SetXY(d->x() + dx, d->y() + dy);
    };
    const float bottom = gui::GRoot::inst() ? gui::GRoot::inst()->height() : 1280.0f;
    auto below = [&](const gui::GObjectPtr& d) { return !d || d->LocalToGlobal({0, 0}).y > bottom; };
    bool gone;
    if (single_) {
        fall(a, 4.8f);
        gone = below(a);
    } else {
        fall(b, 4.8f);
        // The speed is shared and goes on changing while A waits. With wait_ at 3, A first moves
        // on step 4, at speed -110, so it rises less than B.
        if (wait_ > 0)
            --wait_;
        else
            fall(a, -4.8f);
        gone = below(a) && below(b);
    }
    if (!gone) return;
    auto cb = std::move(cb_);
    cb_ = nullptr;
    PoolsMgr::Reset(this, lease_);
    if (cb) cb();
}

void UIShuffle::Reset() {
    if (timer_) timer_->Destroy();
    timer_.reset();
    _Com->SetVisible(false);
    _Com->RemoveFromParent();
    // Both dice back to their places for the next throw.
    if (auto c = _Com->GetController("type")) {
        int page = c->selectedIndex();
        // Choosing the page that is already selected changes nothing, so another page is picked
        // and then the old one, which makes the controller apply its positions again.
        c->SetSelectedIndex(page == 0 ? 1 : 0);
        c->SetSelectedIndex(page);
    }
    for (const char* n : {"_DiceA", "_DiceB"})
        if (auto d = _Com->GetChild(n)) {
            // The spin may still be running; it must stop before the angle is cleared, or it would
            // turn the die again.
            gui::GTween::Kill(d);
            d->SetRotation(0);
        }
}

void UIShuffle::Dispose() { _Com->Dispose(); }
