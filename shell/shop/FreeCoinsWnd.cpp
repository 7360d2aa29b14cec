/*
 * Runs a window that gives coins for one watched video. OnOpen wires the button, whose tap sends
 * ShowVideo; the answer reaches OnVideo, which starts a coin flight, and the flight's callback
 * pays the coins and then closes the window. Those callbacks hold a weak reference to life_
 * instead of the window itself, so a late answer finds nothing to call. Two particle effects are
 * made at opening and dropped at closing.
 */
#include "shell/shop/FreeCoinsWnd.h"

#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "shell/shop/ShopMgr.h"

FreeCoinsWnd::FreeCoinsWnd() : life_(std::make_shared<FreeCoinsWnd*>(this)) {}
// Nulling the inner pointer also covers a callback that holds a locked copy of life_ at this
// moment.
FreeCoinsWnd::~FreeCoinsWnd() { *life_ = nullptr; }

bool FreeCoinsWnd::OnOpen() {
    auto wnd = _Wnd();
    _LookAdsBtn = nullptr;
    if (auto b = wnd->GetChild("_LookAdsBtn")) _LookAdsBtn = b->asButton();
    if (_LookAdsBtn) {
        std::weak_ptr<FreeCoinsWnd*> life = life_;
        _LookAdsBtn->onClick().Add([life] {
            Msg::Send(MsgID::ShowVideo, MsgCallbackBool([life](bool watched) {
                if (auto p = life.lock(); p && *p) (*p)->OnVideo(watched);
            }));
        });
    }
    _DescLab = wnd->GetChild("_DescLab");
    if (auto c = wnd->GetChild("_CoinLabel")) c->SetText(std::to_string(ShopMgr::_FreeGetCoins()));
    ShowEffects();
    return UIBase::OnOpen();
}

void FreeCoinsWnd::ChangeLge() {
    SetTitle("免费金币！");
    _MText(_LookAdsBtn, "领取");
    MTextFormat(_DescLab, "观看视频并免费获得{0}个金币！", ShopMgr::_FreeGetCoins());
    if (_Exist()) _MText(_Wnd()->GetChild("_FreeLab"), "免费[大]");
}

void FreeCoinsWnd::OnVideo(bool watched) {
    // False pays nothing and leaves the window open for another try.
    if (!watched) return;
    std::weak_ptr<FreeCoinsWnd*> life = life_;
    // Captured by value, so the payment goes through even if the window is gone when the flight
    // ends; only the closing needs the window.
    int32_t coins = ShopMgr::_FreeGetCoins();
    Msg::PlayLoopBeizer(AppParam::offxy, _CoinBtnPos, [life, coins] {
        Msg::InComeCoins(coins, "商店之后的免费金币：" + std::to_string(coins));
        // Closing a window that has already gone does nothing.
        if (auto p = life.lock(); p && *p) (*p)->Close();
    }, _CoinIcon.get(), 1.6f, "");
}

void FreeCoinsWnd::ShowEffects() {
    DropEffects();
    engine::ParticleWorld* world = engine::ParticleWorld::Current();
    if (!world) return;
    const char* graphs[2] = {"imgEffect1", "imgEffect2"};
    for (int i = 0; i < 2; ++i) {
        auto g = _Wnd()->GetChild(graphs[i]);
        if (!g) continue;
        effects_[i] = engine::ParticleNode::Instantiate("Effect/Block");
        if (!effects_[i]) continue;
        // Sparkles rise from the graph's centre, in the UI layer's y-up space.
        gui::Rect r = g->globalRect();
        // The centre is taken and y negated: a rect at 100, 200 that is 50 wide and 40 high gives
        // 125, -220.
        effects_[i]->SetParent(&world->uiRoot());
        effects_[i]->SetLocalPosition(r.x + r.w / 2, -(r.y + r.h / 2));
        effects_[i]->SetLocalScale(1, 1);
        effects_[i]->Play();
    }
}

void FreeCoinsWnd::DropEffects() {
    for (auto& e : effects_) e.reset();
}

bool FreeCoinsWnd::OnClose() {
    // The nodes hang under the world's UI root, not under the window, so they are dropped here
    // explicitly.
    DropEffects();
    return UIBase::OnClose();
}
