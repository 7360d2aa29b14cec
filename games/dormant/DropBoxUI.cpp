/*
 * Drives the component of one drop-merge box. SetView looks up the parts once and the other
 * methods work on those, skipping parts that are absent. The animations run as tween chains whose
 * callbacks hold the component weakly and never the view object, so a view may be deleted while
 * its box still moves. Step logic learns of the end of a merge or landing through the callback it
 * passes in.
 */
#include "games/dormant/DropBoxUI.h"

#include <cmath>

#include "engine/Log.h"
#include "framework/boot/MainScript.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dormant/BomEffect.h"
#include "games/dormant/DropPop.h"
#include "games/dormant/PigLogic.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace {
// Gives null both for a missing child and for one that is not an image.
std::shared_ptr<gui::GImage> Image(const std::shared_ptr<gui::GButton>& b, const char* name) {
    auto c = b->GetChild(name);
    return c ? c->asImage() : nullptr;
}
}  // namespace

void DropBoxUI::SetView(std::shared_ptr<gui::GButton> box) {
    _Box = std::move(box);
    if (!_Box) return;
    _ShowCtrl = _Box->GetController("show");
    _MixCtrl = _Box->GetController("mix");
    _IsCoin = _Box->GetController("coin");
    mixColor = Image(_Box, "mixColor");
    icon = Image(_Box, "icon");
    color = Image(_Box, "color");
    _CoinImg = Image(_Box, "_CoinImg");
    _DropLight = _Box->GetTransition("DropLight");
    _ShowBox = _Box->GetTransition("ShowBox");
}

bool DropBoxUI::HasView() const { return _Box && !_Box->isDisposed(); }

void DropBoxUI::text(const std::string& v) {
    if (_Box) _Box->SetTitle(v);
}

// The count and the coin mark change together here; writing coin_num directly would leave the mark
// stale.
void DropBoxUI::_CoinNum(int32_t v) {
    coin_num = v;
    if (_IsCoin) _IsCoin->SetSelectedIndex(v > 0 ? 1 : 0);
}

void DropBoxUI::ShowBoxEff() {
    if (_ShowBox) _ShowBox->Play();
}

void DropBoxUI::Bottom() {
    if (_Box) ::Bottom(_Box);
}

void DropBoxUI::SwitchPos(float x) {
    if (_Box) _Box->SetX(x);
}

void DropBoxUI::DropY(float y) {
    if (_Box) _Box->SetY(y);
}

// The delay of 0.05 s, the growth of 0.15 s and the return of 0.05 s add up to 0.25 s, the length
// of the colour blend in DropMixStep::Mix. If the box is released on the way, cb is not called.
void DropBoxUI::Mixing(std::function<void()> cb, const std::string& text) {
    if (!_Box) return;
    std::weak_ptr<gui::GButton> weak = _Box;
    _Box->TweenScale({1.2f, 1.2f}, 0.15f)
        ->SetEase(gui::EaseType::Linear)
        ->SetDelay(0.05f)
        ->OnStart([weak, text](gui::GTweener*) {
            if (auto b = weak.lock()) b->SetTitle(text);
        })
        ->OnComplete([weak, cb] {
            auto b = weak.lock();
            if (!b) return;
            b->TweenScale({1, 1}, 0.05f)->SetEase(gui::EaseType::Linear)->OnComplete([cb] {
                if (cb) cb();
            });
        });
}

// The box overshoots and comes back: with y = 346 it sinks to 360, lands there, and rises to 346
// in 0.19 s. As in Mixing, cb is called only while the box still exists.
void DropBoxUI::DropOver(float y, std::function<void()> cb, float time, int32_t page) {
    if (!_Box) return;
    if (_ShowCtrl) _ShowCtrl->SetSelectedIndex(page);
    // The tween may outlive this view object; it holds only the parts it needs.
    std::weak_ptr<gui::GButton> weak = _Box;
    auto show = _ShowCtrl;
    auto light = _DropLight;
    _Box->TweenMoveY(y + 14, time)->SetEase(gui::EaseType::Linear)->OnComplete([weak, show, light, y, cb] {
        auto b = weak.lock();
        if (!b) return;
        Land(b, show, light);
        b->TweenMoveY(y, 0.19f)->OnComplete([cb] {
            if (cb) cb();
        });
    });
}

// Static and given its parts as arguments, because DropOver's callback may run after the view
// object is gone. It returns the box to the normal page before the flash and the pop.
void DropBoxUI::Land(const std::shared_ptr<gui::GButton>& box, const std::shared_ptr<gui::Controller>& show,
                     const std::shared_ptr<gui::Transition>& light) {
    if (show) show->SetSelectedIndex(0);
    if (light) light->Play();
    DropPop::Play(WorldPosOf(box));
}

void DropBoxUI::PlayEffect() {
    if (_Box) Land(_Box, _ShowCtrl, _DropLight);
}

Vector2 DropBoxUI::WorldPosOf(const std::shared_ptr<gui::GButton>& box) {
    return Vector2(box->LocalToGlobal({box->width() / 2, box->height()}));
}

Vector2 DropBoxUI::_WorldPos() const { return _Box ? WorldPosOf(_Box) : Vector2{}; }

void DropBoxUI::CollectCoin() {
    if (coin_num <= 0 || !_Box) return;
    if (!PigLogic::_PigPos) {
        engine::Log::Warning("DropBoxUI: the piggy bank has no place yet; the coins stay on the box");
        return;
    }
    // The amount is copied and the box's count cleared before the flight starts, so a second call
    // during the flight finds nothing to collect.
    const int32_t coins = coin_num;
    _CoinNum(0);
    auto arrive = [coins] {
        Msg::Send(MsgID::DropPigUpdate, coins);
        Msg::PlaySound("2048-消除有金币的方块");
    };
    gui::UIPackage::AddPackage("UI/Pkg2048_2");
    auto obj = gui::UIPackage::CreateObject("Pkg2048_2", "zjm_jinbi");
    gui::GRoot* root = gui::GRoot::inst();
    if (!obj || !root) {
        engine::Log::Error("DropBoxUI: no flying coin to show; the coins are counted at once");
        arrive();
        return;
    }
    // The start point is the middle of the coin image, or of the whole box when there is no such
    // image.
    gui::Vec2 from = _CoinImg ? _CoinImg->LocalToGlobal({_CoinImg->width() / 2, _CoinImg->height() / 2})
                              : _Box->LocalToGlobal({_Box->width() / 2, _Box->height() / 2});
    root->AddChild(obj);
    obj->SetSize(24, 22);
    obj->SetPivot(0.5f, 0.5f, true);
    obj->SetXY(from.x, from.y);
    obj->TweenScale({1.5f, 1.5f}, 0.5f);
    const Vector2 pig = *PigLogic::_PigPos;
    // The flight speed is in pixels per second, with 1100 used when MainScript gives no positive
    // value.
    const float speed = MainScript::iinst && MainScript::iinst->_Speed > 0 ? static_cast<float>(MainScript::iinst->_Speed) : 1100.0f;
    const float dist = std::hypot(pig.x - from.x, pig.y - from.y);
    std::weak_ptr<gui::GObject> weak = obj;
    // The coin first drifts 50 pixels up and left, but dist was measured from the start point: 550
    // pixels at speed 1100 make the second leg last 0.5 s.
    obj->TweenMove({from.x - 50, from.y - 50}, 0.6f)->SetEase(gui::EaseType::Linear)->OnComplete([weak, pig, dist, speed, arrive] {
        auto o = weak.lock();
        if (!o) return;
        o->TweenMove({pig.x, pig.y}, dist / speed)->SetEase(gui::EaseType::Linear)->OnComplete([weak, arrive] {
            // The coins are reported before the lock, so the count does not depend on the coin
            // object still being there.
            arrive();
            if (auto c = weak.lock()) c->Dispose();
        });
    });
}

// With the burst, BomDestroy disposes the component later, at the end of its own tweens. The
// pointer is dropped at once either way, so later calls on this view do nothing to the box.
void DropBoxUI::Dispose(bool withBurst) {
    if (_Box) {
        if (withBurst) BomEffect::BomDestroy(_Box);
        else _Box->Dispose();
    }
    _Box = nullptr;
}
