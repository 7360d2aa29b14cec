/*
 * Runs the flight that several pooled pictures share, with the differences read from look_. Launch
 * borrows an object of the asked type, notes its lease and calls Fly, which has Make prepare
 * picture and particle effect, computes the curve and starts both. A position listener keeps the
 * effect on the picture throughout. On landing the object is given back first, and the callback
 * runs only if the pool accepted the lease.
 */
#include "games/dice/views/UITrailFly.h"

#include <string>

#include "engine/Log.h"
#include "engine/particles/ParticleNode.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/effects/BezierUtils.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/effects/UIBeizer.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

UITrailFly::~UITrailFly() {
    if (_Com) _Com->Dispose();
}

void UITrailFly::Make() {
    if (_Com && gen_ == Dice::DiceDataMgr::_Generation) return;
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", look_.component);
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error(std::string(look_.who) + ": component \"" + look_.component + "\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
    _Com->SetRenderLayer(AppParam::_CoinTopLayer);
    _Fx = engine::ParticleNode::Instantiate("Effect/flareStar");
    _Fx->SetLocalScale(5, 5);
    // The trail lives in the UI's space and follows the picture; the graph
    // "image" only decides that it is drawn behind it.
    auto g = _Com->GetChild("image");
    auto graph = g ? std::dynamic_pointer_cast<gui::GGraph>(g) : nullptr;
    // Without a usable "image" graph an empty one is put at the bottom, so the effect still has a
    // host behind the picture.
    if (!graph) {
        graph = std::make_shared<gui::GGraph>();
        _Com->AddChildAt(graph, 0);
    }
    GraphEffectHost::HostInUiSpace(graph, _Fx);
    // The component owns this listener, so a strong pointer to itself in the capture would keep it
    // alive for good.
    std::weak_ptr<gui::GComponent> weak = _Com;
    std::weak_ptr<engine::ParticleNode> weakFx = _Fx;
    _Com->onPositionChanged().Add([weak, weakFx] {
        auto c = weak.lock();
        auto f = weakFx.lock();
        // The effect's y axis points up and the UI's down, hence the minus: a picture at (100,
        // 300) puts the effect at (100, -300).
        if (c && f) f->SetLocalPosition(c->x(), -c->y());
    });
}

UITrailFly* UITrailFly::Launch(PoolType type, Vector2 from, Vector2 to, const MsgCallback& cb, float sp) {
    auto* d = dynamic_cast<UITrailFly*>(PoolsMgr::Get(type));
    if (!d) return nullptr;
    d->lease_ = d->PoolLease();
    d->Fly(from, to, cb, sp);
    return d;
}

void UITrailFly::Fly(Vector2 from, Vector2 to, const MsgCallback& cb, float sp) {
    Make();
    Msg::PlaySound(look_.sound);
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    const Vector2 control = BezierUtils::ControlPoint(from, to, 10, look_.bend);
    const std::vector<Vector2> points = BezierUtils::GetBeizerList(from, control, to, 60);
    _Com->SetVisible(true);
    _Com->SetXY(from.x, from.y);
    _Fx->SetLocalPosition(from.x, -from.y);
    _Com->SetScale(look_.startScale, look_.startScale);
    // Growth takes one second whatever sp is, so a shorter flight lands before full size.
    if (look_.growsToFull) _Com->TweenScale({1, 1}, 1.0f);
    if (auto* trail = _Fx->FindTrail()) {
        // Cleared after the move to the start; otherwise the trail would draw a streak from where
        // the object was parked.
        trail->Clear();
        trail->emitting = true;
    }
    _Fx->Play();
    const uint32_t lease = lease_;
    UIBeizer::FlySigle(_Com, points, 0,
                       [this, lease, cb] {
                           if (!PoolsMgr::Reset(this, lease)) return;
                           if (cb) cb();
                       },
                       sp);
}

void UITrailFly::Reset() {
    if (_Fx) {
        _Fx->Stop();
        if (auto* trail = _Fx->FindTrail()) trail->emitting = false;
    }
    if (_Com) {
        gui::GTween::Kill(_Com);
        // Parked far off the screen instead of hidden, and the listener takes the effect along.
        // Tweens are ended first so that none moves the picture back.
        _Com->SetXY(5000, 5000);
    }
}

void UITrailFly::Dispose() {
    if (_Com) _Com->Dispose();
    _Com = nullptr;
    _Fx = nullptr;
}
