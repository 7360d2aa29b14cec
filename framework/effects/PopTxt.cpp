/*
 * Pops a text up from zero size while it drifts and fades, then gives the object back to PoolsMgr.
 * Get takes an object from the pool and Show starts the tweens on its label; the end of the fade
 * starts a wait of _Time seconds, after which cb makes the return. The lease taken in Show ties
 * that return to this one showing. Reset only detaches and parks the label, so the next showing
 * can use it again.
 */
#include "framework/effects/PopTxt.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/UIPackage.h"

PopTxt::PopTxt() {
    cb = [this] { PoolsMgr::Reset(this, lease_); };
}

PopTxt* PopTxt::Get(Vector2 pos, const std::string& txt, float time, int32_t, const std::shared_ptr<gui::GComponent>& com,
                    bool _MoveUp) {
    auto* p = dynamic_cast<PopTxt*>(PoolsMgr::Get(PoolType::PopTxt));
    if (!p) return nullptr;
    p->Show(pos, txt, time, com, _MoveUp);
    return p;
}

void PopTxt::Show(Vector2 pos, const std::string& txt, float time, const std::shared_ptr<gui::GComponent>& com,
                  bool moveUp) {
    lease_ = PoolLease();
    if (!label || label->isDisposed()) {
        auto obj = gui::UIPackage::CreateObject("UtilsPkg", "HitTxt");
        label = obj ? obj->asCom() : nullptr;
        if (!label) {
            engine::Log::Error("PopTxt: no component \"HitTxt\" in \"UtilsPkg\"");
            label = std::make_shared<gui::GComponent>();
        }
        label->SetTouchable(false);
        label->SetPivot(0.5f, 0.5f, true);
        title1 = label->GetChild("title1");
    }
    if (com) com->AddChild(label);
    else engine::Log::Warning("PopTxt: no component to show \"" + txt + "\" in");
    label->SetXY(pos.x, pos.y);
    label->SetAlpha(1);
    // Zero size keeps the text unseen during the 0.1 s delay; it reaches full size at 0.32 s.
    label->SetScale(0, 0);
    label->TweenScale({1, 1}, 0.22f)->SetDelay(0.1f)->SetEase(gui::EaseType::CircOut);
    _Time = time;
    label->TweenMoveY(moveUp ? pos.y - 70 : pos.y + 70, 1.7f);
    std::weak_ptr<gui::GComponent> weak = label;
    uint32_t lease = lease_;
    // The fade ends at 0.75 + 0.95 = 1.7 s, together with the drift. The lease is compared once
    // more after the wait, so a late callback does not return an object that is already in another
    // showing.
    label->TweenFade(0, 0.95f)->SetDelay(0.75f)->OnComplete([this, weak, lease] {
        gui::GTween::DelayedCall(_Time)->OnComplete([this, weak, lease] {
            auto l = weak.lock();
            if (l && !l->isDisposed() && lease == PoolLease()) cb();
        });
    });
    if (title1) title1->SetText(txt);
}

void PopTxt::Reset() {
    if (!label) return;
    label->RemoveFromParent();
    label->SetXY(-5000, -5000);
    if (title1) title1->SetText("");
}

void PopTxt::Dispose() {
    if (label) label->Dispose();
    label = nullptr;
    title1 = nullptr;
}
