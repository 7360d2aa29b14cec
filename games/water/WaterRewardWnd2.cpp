/*
 * Offers a bonus and pays it on the way out. Claiming goes straight to Close, while a watched
 * video sets _IsLook first and then calls Close. Close locks the window, plays the coin flight,
 * and only at its end closes the base window and credits the coins.
 */
#include "games/water/WaterRewardWnd2.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/Transition.h"

namespace WaterSort {

WaterRewardWnd2::WaterRewardWnd2() : life_(std::make_shared<WaterRewardWnd2*>(this)) {}
// Callbacks reach the window through life_; clearing the pointer also covers one that has locked
// the shared copy.
WaterRewardWnd2::~WaterRewardWnd2() { *life_ = nullptr; }

bool WaterRewardWnd2::OnOpen() {
    // Both flags are cleared on every opening, so a window opened again can pay again.
    _IsLook = false;
    paying_ = false;
    auto wnd = _Wnd();
    std::weak_ptr<WaterRewardWnd2*> life = life_;
    auto btn = [&wnd](const char* n) {
        auto o = wnd->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _LookAdsBtn = btn("_LookAdsBtn");
    _ClaimBtn = btn("_ClaimBtn");
    _Title = wnd->GetChild("title");
    _CoinLabel = wnd->GetChild("_CoinLabel");
    if (_LookAdsBtn) _LookAdsBtn->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->OnLookAds();
    });
    if (_ClaimBtn) _ClaimBtn->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->OnClaim();
    });
    if (_CoinLabel) _CoinLabel->SetText("+" + std::to_string(100));
    if (auto t = wnd->GetTransition("show")) t->Play();
    return UIBase::OnOpen();
}

void WaterRewardWnd2::ChangeLge() {
    // "x" stands in the text already: the factor alone, so it reads "x2".
    MTextFormat(_LookAdsBtn, "领取 x{0}", 2);
    _MText(_ClaimBtn, "领取");
    _MText(_Title, "幸运！");
}

bool WaterRewardWnd2::OnUpdate(int32_t tick) {
    // Checked on every update, since a video can become available or run out while the window is
    // open.
    if (_Exist() && _LookAdsBtn) _LookAdsBtn->SetEnabled(!paying_ && Msg::HasVideo());
    return UIBase::OnUpdate(tick);
}

void WaterRewardWnd2::OnLookAds() {
    if (paying_) return;
    std::weak_ptr<WaterRewardWnd2*> life = life_;
    Msg::ShowVideo([life](bool watched) {
        auto p = life.lock();
        if (!watched || !p || !*p) return;
        (*p)->_IsLook = true;
        (*p)->Close();
    });
}

void WaterRewardWnd2::OnClaim() { Close(); }

void WaterRewardWnd2::Close() {
    // The claim, the video and the close button all end here; pay once.
    if (!_Exist() || paying_) return;
    paying_ = true;
    DisTouch();
    std::weak_ptr<WaterRewardWnd2*> life = life_;
    // Fixed before the animation starts: 200 after a video, otherwise 100.
    const int32_t coins = _IsLook ? 200 : 100;
    Msg::PlayLoopBeizer(AppParam::offxy, _CoinBtnPos, [life, coins] {
        // The base version is named on purpose: the override would return at once, as paying_ is
        // set.
        if (auto p = life.lock(); p && *p) (*p)->UIBase::Close();
        // Outside the life check and using only the captured amount, so the coins arrive even when
        // the window is gone.
        Msg::InComeCoins(coins, "倒水奖励：" + std::to_string(coins));
    }, _CoinIcon.get(), 1.6f, "");
}

}  // namespace WaterSort
