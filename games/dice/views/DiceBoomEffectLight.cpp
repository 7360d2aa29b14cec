/*
 * Plays a pooled burst of glow, turning rays and sparkle at a point. Get takes an object from the
 * pool, rebuilds its component if the generation has changed, starts the tweens and schedules the
 * return 2.3 s later. Reset stops and hides the parts for the next use. The lease noted in Get
 * ties the timed return to that one use.
 */
#include "games/dice/views/DiceBoomEffectLight.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/particles/ParticleNode.h"
#include "framework/boot/AppParam.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

DiceBoomEffectLight::DiceBoomEffectLight() { Build(); }

void DiceBoomEffectLight::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "BoomEffectLight");
    // An empty component stands in when the package has none, so _Com is never null and only its
    // children need testing.
    _Com = o ? o->asCom() : std::make_shared<gui::GComponent>();
    _Com->SetTouchable(false);
    // DiceEffect builds on the same component and shows this die; here only the light is wanted.
    if (auto d = _Com->GetChild("_Dice")) d->SetVisible(false);
    // The rays turn above every window.
    if (auto r = _Com->GetChild("rot")) r->SetRenderLayer(AppParam::_CoinTopLayer);
    // The sparkle inside the glow; without its resource the glow and rays play alone.
    static const char* const kLight = "UIDice/Dice_Boom_Effect_Light";
    auto g = _Com->GetChild("image");
    auto graph = g ? std::dynamic_pointer_cast<gui::GGraph>(g) : nullptr;
    _Fx = nullptr;
    if (graph && engine::Resources::Exists(kLight)) {
        _Fx = engine::ParticleNode::Instantiate(kLight);
        _Fx->SetLocalScale(60, 60);
        GraphEffectHost::HostAtCentre(graph, _Fx);
    } else {
        // Static, so the warning appears once per run and not for each pooled object.
        static bool told = false;
        if (!told) engine::Log::Warning(std::string("DiceBoomEffectLight: no effect \"") + kLight + "\" to show in \"image\"");
        told = true;
    }
}

DiceBoomEffectLight::~DiceBoomEffectLight() { _Com->Dispose(); }

DiceBoomEffectLight* DiceBoomEffectLight::Get(float x, float y) {
    auto* e = static_cast<DiceBoomEffectLight*>(PoolsMgr::Get(PoolType::DiceBoomEffectLight));
    if (!e) return nullptr;
    if (e->gen_ != Dice::DiceDataMgr::_Generation) e->Build();
    e->lease_ = e->PoolLease();
    if (auto* root = gui::GRoot::inst()) root->AddChild(e->_Com);
    e->_Com->SetXY(x, y);
    e->_Com->SetVisible(true);
    e->_Com->SetAlpha(1);
    auto glow = e->_Com->GetChild("glow");
    auto rot = e->_Com->GetChild("rot");
    // Every start value is set again, since the last use left the glow enlarged and faded to 0.
    if (glow) {
        glow->SetVisible(true);
        glow->SetPivot(0.5f, 0.5f);
        glow->SetScale(0.3f, 0.3f);
        glow->SetAlpha(1);
        glow->TweenScale({1.6f, 1.6f}, 0.35f)->SetEase(gui::EaseType::BackOut);
        // A short flash: the block's colour bursts follow it and should read.
        glow->TweenFade(0, 0.9f)->SetDelay(0.3f);
    }
    if (rot) {
        rot->SetVisible(true);
        rot->SetScale(0.2f, 0.2f);
        rot->SetRotation(0);
        rot->SetAlpha(1);
        rot->TweenScale({1.4f, 1.4f}, 0.45f)->SetEase(gui::EaseType::BackOut);
        rot->TweenRotate(150, 2.3f)->SetEase(gui::EaseType::QuadOut);
        // The fade ends at 0.9 + 1.2 = 2.1 s, before the return at 2.3 s, so the rays are not cut
        // off while visible.
        rot->TweenFade(0, 1.2f)->SetDelay(0.9f);
    }
    if (e->_Fx) {
        e->_Fx->Clear();
        e->_Fx->Play();
    }
    const uint32_t lease = e->lease_;
    // If the object went back early and was handed out again, its lease differs and this timer
    // leaves the new use alone.
    gui::GTween::DelayedCall(2.3f)->OnComplete([e, lease] {
        if (e->PoolLease() == lease && !e->_Reseted()) PoolsMgr::Reset(e, lease);
    });
    return e;
}

void DiceBoomEffectLight::Reset() {
    // The tweens run on these two children, not on _Com, so they have to be ended on each child.
    for (auto& n : {"glow", "rot"})
        if (auto c = _Com->GetChild(n)) {
            gui::GTween::Kill(c);
            c->SetVisible(false);
        }
    if (_Fx) _Fx->Stop();
    _Com->SetVisible(false);
}

void DiceBoomEffectLight::Dispose() { _Com->Dispose(); }
