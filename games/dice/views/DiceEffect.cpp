/*
 * Shows a copy of a die's face and, for kinds 1 and 2, flies it to a point near _Target1, then to
 * one near _Target2, and returns it to the pool on landing. Get leases the object and renews its
 * component when the generation has changed, then Start runs the flight. Other kinds get no flight
 * and no automatic return.
 */
#include "games/dice/views/DiceEffect.h"

#include "engine/Random.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/DiceIcon.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

Vector2 DiceEffect::_Target1{360, 200};
Vector2 DiceEffect::_Target2{130, 200};

DiceEffect::DiceEffect() { Build(); }

void DiceEffect::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "BoomEffectLight");
    _Com = o ? o->asCom() : std::make_shared<gui::GComponent>();
    _Com->SetTouchable(false);
    // The component is shared with DiceBoomEffectLight; only its die is used here.
    for (const char* n : {"glow", "rot"})
        if (auto c = _Com->GetChild(n)) c->SetVisible(false);
}

DiceEffect::~DiceEffect() { _Com->Dispose(); }

DiceEffect* DiceEffect::Get(float x, float y, int32_t value, int32_t kind) {
    auto* e = static_cast<DiceEffect*>(PoolsMgr::Get(PoolType::DiceEffect));
    if (!e) return nullptr;
    if (e->gen_ != Dice::DiceDataMgr::_Generation) e->Build();
    e->lease_ = e->PoolLease();
    e->Start(x, y, value, kind);
    return e;
}

void DiceEffect::Start(float x, float y, int32_t value, int32_t kind) {
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetXY(x, y);
    _Com->SetAlpha(1);
    // The last flight ended at scale 0.4, so full size is restored first.
    _Com->SetScale(1, 1);
    _Com->SetVisible(true);
    if (auto d = _Com->GetChild("_Dice")) Dice::DiceIcon::SetDiceIcon(d, value);
    if (kind != 1 && kind != 2) return;
    const uint32_t lease = lease_;
    auto com = _Com;
    com->TweenScale({0.8f, 0.8f}, 0.35f);
    // A random offset of up to 10 each way spreads copies sent together: with x 360 they aim
    // between 350 and 370.
    Vector2 t1{_Target1.x + engine::Random::Range(-10.0f, 10.0f), _Target1.y + engine::Random::Range(-10.0f, 10.0f)};
    com->TweenMove({t1.x, t1.y}, 0.5f)->SetEase(gui::EaseType::CircOut);
    // The second leg begins 0.05 s before the first move is due to end and lasts 0.6 s, so the die
    // lands about 1.05 s after the start.
    gui::GTween::DelayedCall(0.45f)->OnComplete([this, lease, kind] {
        // This timer does not belong to _Com, so the Kill in Reset does not end it; the lease
        // check stops it from moving a returned or reused object.
        if (PoolLease() != lease || reseted_) return;
        if (kind == 1) Msg::PlaySound("骰子-收集");
        Vector2 t2{_Target2.x + engine::Random::Range(-6.0f, 6.0f), _Target2.y + engine::Random::Range(-6.0f, 6.0f)};
        _Com->TweenScale({0.4f, 0.4f}, 0.6f)->SetEase(gui::EaseType::CubicIn);
        _Com->TweenMove({t2.x, t2.y}, 0.6f)->SetEase(gui::EaseType::CubicIn)->OnComplete([this, lease] {
            if (PoolLease() == lease && !reseted_) PoolsMgr::Reset(this, lease);
        });
    });
}

void DiceEffect::Reset() {
    gui::GTween::Kill(_Com);
    _Com->SetVisible(false);
}

void DiceEffect::Dispose() { _Com->Dispose(); }
