/*
 * Pays the online gift when the window closes. A tap on the video button leads through ShowVideo
 * to OnVideo, which doubles the factor and calls Close; a plain close arrives there with the
 * factor still 1. Close starts the coin flight, and the landing callback pays the coins and then
 * really closes the window.
 */
#include "shell/online/OnlineRewardWnd.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"

OnlineRewardWnd::OnlineRewardWnd() : life_(std::make_shared<OnlineRewardWnd*>(this)) {}
OnlineRewardWnd::~OnlineRewardWnd() { *life_ = nullptr; }

bool OnlineRewardWnd::OnOpen() {
    isDoubleNum = 1;
    paying_ = false;
    Msg::PlaySound("通用礼包奖励2");
    auto wnd = _Wnd();
    _LookAdsBtn = nullptr;
    if (auto b = wnd->GetChild("_LookAdsBtn")) _LookAdsBtn = b->asButton();
    if (_LookAdsBtn) {
        std::weak_ptr<OnlineRewardWnd*> life = life_;
        _LookAdsBtn->onClick().Add([life] {
            // The video can end after the window is gone, so the callback carries the weak pointer
            // instead of this.
            Msg::ShowVideo([life](bool watched) {
                if (auto p = life.lock(); p && *p) (*p)->OnVideo(watched);
            });
        });
    }
    if (auto c = wnd->GetChild("_CoinLabel")) c->SetText(std::to_string(_ClaimCoin));
    return UIBase::OnOpen();
}

void OnlineRewardWnd::ChangeLge() {
    SetTitle("在线礼包");
    MTextFormat(_LookAdsBtn, "领取 x{0}", 2);
    if (_Exist()) _MText(_Wnd()->GetChild("_DescLabel"), "观看视频，双倍领取！");
}

void OnlineRewardWnd::OnVideo(bool watched) {
    if (!watched || paying_) return;
    // The factor has to be set before Close, which works out the coins at once: 2 * 100 = 200.
    isDoubleNum = 2;
    Close();
}

void OnlineRewardWnd::Close() {
    // The close button, a blank tap and the video all end here; pay once.
    if (!_Exist() || paying_) return;
    paying_ = true;
    DisTouch();
    std::weak_ptr<OnlineRewardWnd*> life = life_;
    int32_t coins = isDoubleNum * _ClaimCoin;
    Msg::PlayLoopBeizer(AppParam::offxy, _CoinBtnPos, [life, coins] {
        Msg::InComeCoins(coins, "在线奖励:" + std::to_string(coins));
        // The base Close is called by name because the override would return at once while paying_
        // is set. The coins are captured by value, so they are paid even if the window no longer
        // exists.
        if (auto p = life.lock(); p && *p) (*p)->UIBase::Close();
    }, _CoinIcon.get(), 1.6f, "");
}
