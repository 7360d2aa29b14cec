/*
 * Draws one board die and runs the animations by which it leaves the board. Get takes a die and
 * notes its lease, SetValue puts it on a cell, and later one of the leaving methods runs and ends
 * in BackToPool. Each delayed callback first compares its copied lease and checks reseted_,
 * because the same object may have been given to another cell in the meantime. The leaving methods
 * set _RemoveKey at the start, whereas the pool gets the die only when its part is over. Only Boom
 * changes the board model itself.
 */
#include "games/dice/views/UIDice.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/clock/TimeMgr.h"
#include "framework/effects/Boom.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/views/DiceBoomEffectLight.h"
#include "games/dice/views/DiceEffect.h"
#include "games/dice/views/DiceIcon.h"
#include "games/dice/views/FlareColor.h"
#include "games/dice/views/UIRocket.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"


UIDice::UIDice() { Build(); }

void UIDice::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "UIDice");
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("UIDice: component \"UIDice\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    if (auto up = _Com->GetChild("_Up")) {
        _RightUp = up->asButton();
        if (auto c = up->asCom()) _Control = c->GetController("status");
    }
    if (auto m = _Com->GetChild("_Mask")) {
        _Mask = m->asCom();
        if (_Mask) _MaskTran = _Mask->GetTransition("t0");
    }
    _MergeTran = _Com->GetTransition("tran");
    _ShakeTran = _Com->GetTransition("shake");
}

UIDice::~UIDice() {
    if (_Timer) _Timer->Destroy();
    if (_Com) _Com->Dispose();
}

UIDice* UIDice::Get() {
    auto* d = static_cast<UIDice*>(PoolsMgr::Get(PoolType::UIDice));
    if (!d) return nullptr;
    if (d->gen_ != Dice::DiceDataMgr::_Generation) d->Build();
    // Delayed callbacks copy this lease. Value, cell and parent are not set here: SetValue and
    // SetChildIndex do that.
    d->lease_ = d->PoolLease();
    return d;
}

Vector2 UIDice::_Pos() const {
    if (!_Com) return {};
    auto p = _Com->LocalToGlobal({_Com->width() / 2, _Com->height() / 2});
    return {p.x, p.y};
}

Vector2 UIDice::_Top() const {
    auto p = _Pos();
    return {p.x, p.y - (_Com ? _Com->height() / 2 : 0)};
}

void UIDice::SetValue(int32_t key, int32_t value, Dice::SUPER_DICE mark, float dropTime) {
    _ID = value;
    _SUPER_TYPE = mark;
    _Key = key;
    // The key packs the cell as x * 100 + y: 305 gives _X 3 and _Y 5.
    _X = key / 100;
    _Y = key % 100;
    _Match = false;
    _DropTime = dropTime;
    _RemoveKey = false;
    if (_Control) _Control->SetSelectedIndex(static_cast<int>(mark));
    // Running tweens go first, or they would overwrite the values set below; a merge, for one,
    // fades alpha to 0.
    gui::GTween::Kill(_Com);
    _Com->SetAlpha(1);
    _Com->SetScale(1, 1);
    _Com->SetRotation(0);
    _Com->SetVisible(true);
    Vector2 p = Dice::DiceDataMgr::GetLocalPos(key);
    _Com->SetXY(p.x, p.y);
    Dice::DiceIcon::SetDiceIcon(_Com, value);
    SetMask(false);
}

void UIDice::SetMask(bool on) {
    if (!_Mask) return;
    _Mask->SetVisible(on);
    if (on && _MaskTran) _MaskTran->Play();
}

void UIDice::SetChildIndex(const std::shared_ptr<gui::GComponent>& parent) {
    if (parent) parent->AddChild(_Com);
}

void UIDice::Merge(Vector2 target) {
    _RemoveKey = true;
    SetMask(false);
    auto com = _Com;
    const uint32_t lease = lease_;
    com->TweenFade(0, 0.5f);
    com->TweenMove({target.x, target.y}, 0.5f)->SetEase(gui::EaseType::QuadIn)->OnComplete([this, lease] {
        if (PoolLease() == lease && !reseted_) BackToPool();
    });
}

void UIDice::MergePlay(int32_t value, float delay) {
    const uint32_t lease = lease_;
    // This die stays in play: the method neither sets _RemoveKey nor returns it to the pool.
    gui::GTween::DelayedCall(delay)->OnComplete([this, lease, value] {
        if (PoolLease() != lease || reseted_) return;
        if (_MergeTran) _MergeTran->Play();
        Vector2 p = _Pos();
        DiceEffect::Get(p.x, p.y, value, 1);
    });
}

void UIDice::MaxEffect() {
    _RemoveKey = true;
    Vector2 p = _Pos();
    _Com->SetVisible(false);
    Msg::PlaySound("骰子-宝石合成炸");
    DiceBoomEffectLight::Get(p.x, p.y);
    // The hidden die keeps its lease for the 3 s wait; if it is reset earlier, the fireworks are
    // dropped.
    const uint32_t lease = lease_;
    // The fireworks come once the dust has settled.
    gui::GTween::DelayedCall(3.0f)->OnComplete([this, lease] {
        if (PoolLease() != lease || reseted_) return;
        Msg::PlaySound("骰子-宝石合成烟花");
        float w = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
        Victory_Left::Get(Vector2{0, -500}, 1, 1);
        Victory_Right::Get(Vector2{w, -500}, 1, 1);
        BackToPool();
    });
}

void UIDice::MaxBoom(const std::function<void()>& done) {
    _RemoveKey = true;
    SetMask(false);
    const uint32_t lease = lease_;
    auto finish = [this, lease, done] {
        if (PoolLease() != lease || reseted_) return;
        Vector2 p = _Pos();
        // The flare comes before BackToPool, since Reset sets _ID to -1. For the same reason done,
        // which runs last, cannot count on this die's value or key.
        if (_ID >= 1 && _ID <= 7) FlareColor::Get(p.x, -p.y, _ID);
        BackToPool();
        if (done) done();
    };
    // Without a shake transition finish runs at once, so done is called before MaxBoom returns.
    if (_ShakeTran)
        _ShakeTran->Play(finish);
    else
        finish();
}

void UIDice::Delete() {
    _RemoveKey = true;
    SetMask(false);
    // Drawn over every other die while it falls.
    if (Dice::DiceDataMgr::_Root) Dice::DiceDataMgr::_Root->AddChild(_Com);
    _CurSp = _SpeedY;
    _RL = engine::Random::Range(1, 100) % 2 == 1 ? -1 : 1;
    _CanReset = false;
    const int32_t spin = engine::Random::Range(15, 50);
    // FallStep takes 16 off per call and moves nothing while more than 0 is left: 600 lasts 37
    // calls, and the 38th, at -8, starts the fall.
    _Tick = engine::Random::Range(600, 840);
    const uint32_t lease = lease_;
    auto com = _Com;
    gui::GTween::Kill(com);
    // Three pulses, ending at scale 1, then the spin.
    com->TweenScale({1.25f, 1.25f}, 0.15f)->SetEase(gui::EaseType::Linear)->SetRepeat(5, true)->OnComplete([this, lease, spin] {
        if (PoolLease() != lease || reseted_) return;
        // The angle is signed by the side: a spin of 20 to the left gives -100 degrees. Six legs
        // of 0.15 s, the 0.1 s delay and 2 s of turning set _CanReset after about 3 s.
        _Com->TweenRotate(static_cast<float>(_RL * spin * 5), 2.0f)->SetDelay(0.1f)->OnComplete([this, lease] {
            if (PoolLease() == lease && !reseted_) _CanReset = true;
        });
    });
    if (_Timer) _Timer->Destroy();
    _Timer = Morrowfen::TimeMgr::AddInterEvent(
        [this, lease](int32_t, double) {
            if (PoolLease() == lease && !reseted_) FallStep();
        },
        16, -1);
}

void UIDice::FallStep() {
    _Tick -= 16;
    if (_Tick > 0) return;
    // Sideways at a steady speed; up first, then down under gravity.
    float x = _Com->x() + _Time * static_cast<float>(_SpeedX * _RL);
    // Negative speed is upward: -200 becomes -180 on the first step, which moves the die by 0.16 *
    // -180 = -28.8. The tenth step reaches 0 and later ones go down.
    _CurSp += _G;
    float y = _Com->y() + _Time * static_cast<float>(_CurSp);
    _Com->SetXY(x, y);
    auto* root = gui::GRoot::inst();
    const float w = root ? root->width() : 720.0f, h = root ? root->height() : 1280.0f;
    const auto at = _Com->LocalToGlobal({0, 0});
    // Testing the right and bottom edges is enough: a die drifting left ends up below the screen
    // through gravity. One already outside keeps falling until the spin is over.
    if ((at.x > w || at.y > h) && _CanReset) BackToPool();
}

void UIDice::Boom(Vector2 start) {
    _RemoveKey = true;
    SetMask(false);
    // Off the board at once; the burst waits for the rocket.
    if (Dice::DiceDataMgr::TryGetValue(_Key) == this) Dice::DiceDataMgr::RemoveKey(_Key);
    // The message goes out while the board still holds the key, and the save follows the removal,
    // so the saved board no longer has this die.
    if (Dice::DiceGame* game = Dice::GameCenter::_Game; game && game->_Board.ContainsKey(_Key)) {
        Msg::Send(MsgID::DiceRefreshSuper, static_cast<int32_t>(_SUPER_TYPE), _Key, _Pos());
        game->_Board.RemoveKey(_Key);
        Dice::GameCenter::SaveBoard();
    }
    const uint32_t lease = lease_;
    auto hit = [this, lease] {
        if (PoolLease() != lease || reseted_) return;
        const Vector2 p = _Pos();
        if (_ID >= 1 && _ID <= 7) FlareColor::Get(p.x, -p.y, _ID);
        BackToPool();
    };
    // With no rocket to wait for, the die bursts at once.
    if (auto* rocket = UIRocket::Get())
        rocket->Tween(start, _Pos(), hit);
    else
        hit();
}

void UIDice::Recycle(float delay, bool sound) {
    _RemoveKey = true;
    SetMask(false);
    const uint32_t lease = lease_;
    gui::GTween::DelayedCall(delay)->OnComplete([this, lease, sound] {
        if (PoolLease() != lease || reseted_) return;
        // The position is read after the delay, so a die that moved meanwhile sends its copy from
        // where it is now.
        Vector2 p = _Pos();
        if (_Com) _Com->SetVisible(false);
        if (_ID >= 1 && _ID <= 7) DiceEffect::Get(p.x, p.y, _ID, sound ? 1 : 2);
        BackToPool();
    });
}

void UIDice::BoomHorizontal() {
    _RemoveKey = true;
    SetMask(false);
    const Vector2 p = _Pos();
    if (_ID >= 1 && _ID <= 7) FlareColor::Get(p.x, -p.y, _ID);
    BackToPool();
}

void UIDice::BoomXY() {
    _RemoveKey = true;
    SetMask(false);
    // The leading :: is needed, because inside UIDice the name Boom means the method. A null from
    // the pool stays null through dynamic_cast and ends in the warning.
    if (auto* boom = dynamic_cast<::Boom*>(PoolsMgr::Get(PoolType::Boom)))
        boom->SetValue(_Pos());
    else
        engine::Log::Warning("UIDice: no bomb burst pool; the cross bomb leaves without one");
    BackToPool();
}

void UIDice::BackToPool() { PoolsMgr::Reset(this, lease_); }

void UIDice::Reset() {
    // The fall timer captures this die, so it must not keep running while the die waits in the
    // pool.
    if (_Timer) _Timer->Destroy();
    _Timer.reset();
    _CanReset = false;
    if (_Com) {
        gui::GTween::Kill(_Com);
        if (_MergeTran) _MergeTran->Stop(true, false);
        if (_ShakeTran) _ShakeTran->Stop(true, false);
        _Com->SetVisible(false);
        _Com->SetRotation(0);
        _Com->SetAlpha(1);
        _Com->SetScale(1, 1);
    }
    SetMask(false);
    _Match = false;
    // Outside 1 to 7, so a die without a value makes no flare.
    _ID = -1;
    _RemoveKey = true;
    _DropTime = 0;
    _X = _Y = 0;
    _Key = -1;
}

void UIDice::Dispose() {
    if (_Com) _Com->Dispose();
}
