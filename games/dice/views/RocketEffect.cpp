/*
 * Shows the rocket pair of a bomb with its smoke and sound, then hands the effect back to the
 * pool. Get takes a pooled effect and notes its lease; Set has Make supply the component, places
 * it, starts the smoke and transitions, and arms two timers. The timers carry the lease, which
 * ties them to this one use of the object.
 */
#include "games/dice/views/RocketEffect.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/particles/ParticleNode.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

RocketEffect::RocketEffect() = default;

RocketEffect::~RocketEffect() {
    if (_Com) gui::GTween::Kill(_Com.get());
    if (_Com) _Com->Dispose();
}

void RocketEffect::Make() {
    // A component of the current generation is reused. Dispose clears _Com, so the next Set gets
    // past this line and builds a new one.
    if (_Com && gen_ == Dice::DiceDataMgr::_Generation) return;
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "_Rocket");
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("RocketEffect: component \"_Rocket\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
    _Com->SetRenderLayer(AppParam::_CoinTopLayer);
    // The smoke trail lives in the graph "image", so it turns with the rocket.
    static const char* const kSmoke = "Smoky/RocketDice";
    // Cleared first, because the old smoke was hosted in the old component's graph. Without the
    // graph or the resource it stays null, and Set and Reset skip it.
    smoke_ = nullptr;
    auto g = _Com->GetChild("image");
    auto graph = g ? std::dynamic_pointer_cast<gui::GGraph>(g) : nullptr;
    if (graph && engine::Resources::Exists(kSmoke)) {
        smoke_ = engine::ParticleNode::Instantiate(kSmoke);
        smoke_->SetLocalScale(60, 60);
        GraphEffectHost::HostAtCentre(graph, smoke_);
    }
}

RocketEffect* RocketEffect::Get(float x, float y, bool row) {
    auto* r = static_cast<RocketEffect*>(PoolsMgr::Get(PoolType::RocketEffect));
    if (!r) return nullptr;
    // Must come before Set, whose timers copy lease_.
    r->lease_ = r->PoolLease();
    r->Set(x, y, row);
    return r;
}

void RocketEffect::Set(float x, float y, bool row) {
    Make();
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetVisible(true);
    _Com->SetXY(x, y);
    _Com->SetRotation(row ? 0.0f : 90.0f);
    if (smoke_) {
        smoke_->Clear();
        smoke_->Play();
    }
    for (const char* half : {"t1", "t2"})
        if (auto h = _Com->GetChild(half))
            if (auto c = h->asCom())
                if (auto t = c->GetTransition("tran")) t->Play();
    const uint32_t lease = lease_;
    // Both timers have _Com as their target, so the Kill in Reset and Dispose ends them together
    // with the effect.
    gui::GTween::DelayedCall(0.9f)->SetTarget(_Com.get())->OnComplete([this, lease] {
        if (PoolLease() == lease && !reseted_) Msg::PlaySound("骰子-火箭炸");
    });
    gui::GTween::DelayedCall(4.0f)->SetTarget(_Com.get())->OnComplete([this, lease] { PoolsMgr::Reset(this, lease); });
}

void RocketEffect::Reset() {
    if (!_Com) return;
    gui::GTween::Kill(_Com.get());
    for (const char* half : {"t1", "t2"})
        if (auto h = _Com->GetChild(half))
            if (auto c = h->asCom())
                if (auto t = c->GetTransition("tran")) t->Stop(true, false);
    if (smoke_) smoke_->Clear();
    _Com->SetVisible(false);
}

void RocketEffect::Dispose() {
    if (_Com) gui::GTween::Kill(_Com.get());
    if (_Com) _Com->Dispose();
    _Com = nullptr;
}
