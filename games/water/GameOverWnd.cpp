/*
 * Shows a finished level, moves the reward bar on and swings a pointer over five coin bands. The
 * prize under the pointer is kept in _CurNum and can be won by watching a video; the other button
 * just closes. Either way the close runs the callback given through SetCb, which starts the next
 * level. Callbacks that may outlive the window reach it through life_.
 */
#include "games/water/GameOverWnd.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/util/StringFormat.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/water/WaterRewardWnd2.h"
#include "games/water/model/GameParams.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GProgressBar.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace WaterSort {

// The shared cell holds this pointer and the destructor nulls it. Callbacks keep only a weak
// reference, so a late one finds the window gone instead of using freed memory.
GameOverWnd::GameOverWnd() : life_(std::make_shared<GameOverWnd*>(this)) {}
GameOverWnd::~GameOverWnd() {
    *life_ = nullptr;
    if (_Tweener) _Tweener->Kill();
}

bool GameOverWnd::OnOpen() {
    paying_ = false;
    Msg::Send(MsgID::UpLv, 10);
    auto wnd = _Wnd();
    std::weak_ptr<GameOverWnd*> life = life_;
    auto btn = [&wnd](const char* n) {
        auto o = wnd->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _StartBtn = btn("_StartBtn");
    _NoThinkBtn = btn("_NoThinkBtn");
    if (_StartBtn) _StartBtn->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->LookAds();
    });
    if (_NoThinkBtn) _NoThinkBtn->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->OnClick();
    });
    _Bar = nullptr;
    if (auto b = wnd->GetChild("_Bar")) _Bar = b->asProgress();
    Msg::Send(MsgID::RefashPhb);
    _Zhuanpan = nullptr;
    _TopBtn = nullptr;
    _ShowItem = nullptr;
    if (auto z = wnd->GetChild("zhuanpan")) _Zhuanpan = z->asCom();
    if (_Zhuanpan) {
        _TopBtn = _Zhuanpan->GetChild("_TopBtn");
        _ShowItem = _Zhuanpan->GetController("showItem");
    }
    if (_Tweener) _Tweener->Kill();
    _Tweener = nullptr;
    // Gives a prize even if the wheel has no pointer to swing: -25 lies in the first band, so
    // _CurNum starts at 100.
    SetPointer(-25);
    if (_TopBtn) {
        _Tweener = gui::GTween::To(-25.0f, 25.0f, 1.2f);
        _Tweener->SetEase(gui::EaseType::QuadInOut)->SetRepeat(-1, true)->SetTarget(_TopBtn);
        _Tweener->OnUpdate([life](gui::GTweener* t) {
            if (auto p = life.lock(); p && *p) (*p)->SetPointer(t->value().x);
        });
    }
    return UIBase::OnOpen();
}

void GameOverWnd::ChangeLge() {
    if (!_Exist()) return;
    _MText(_NoThinkBtn, "点击继续");
    _MText(_Wnd()->GetChild("_DescLabel"), "获得金币奖励");
}

// Both ends belong to a band and the first match wins, so -20 counts as band 0 and not band 1.
int32_t GameOverWnd::BandAt(float r) const {
    for (size_t i = 0; i < _Mins.size(); ++i)
        if (_Mins[i] <= r && r <= _Maxs[i]) return static_cast<int32_t>(i);
    return -1;
}

// Rotation 0 falls in the band from -5.5 to 7.5, which gives 200 coins. Outside the bands the last
// prize stays.
void GameOverWnd::SetPointer(float r) {
    if (_TopBtn) _TopBtn->SetRotation(r);
    const int32_t band = BandAt(r);
    if (band < 0) return;
    if (_ShowItem) _ShowItem->SetSelectedIndex(band);
    _CurNum = _CoinNum[static_cast<size_t>(band)];
    if (_StartBtn) _StartBtn->SetTitle(std::to_string(_CurNum));
}

bool GameOverWnd::OnShow() {
    Msg::PlaySound("water-胜利");
    const float w = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720;
    const float h = gui::GRoot::inst() ? gui::GRoot::inst()->height() : 1280;
    Victory_Right::Get(Vector2{w, -0.5f * h}, 1, 1);
    Victory_Left::Get(Vector2{0, -0.5f * h}, 1, 1);
    SetBar();
    if (_Exist()) {
        auto line = MutilLge::GetValue("关卡{0}{1}完成!");
        const std::string fmt = line && !line->empty() ? *line : "关卡{0}{1}完成!";
        if (auto t = _Wnd()->GetChild("title"))
            t->SetText(StringFormat::Format(fmt, GameParams::_CurLv, std::string("\n[color=#FBDC02]")) + "[/color]");
    }
    return UIBase::OnShow();
}

void GameOverWnd::SetBar() {
    if (_Bar) {
        _Bar->SetMax(GameParams::_RewardMaxLv);
        _Bar->SetValue(GameParams::_RewardLv);
    }
    // The bar is set to the old value first so that it can be seen growing. If the maximum is 15,
    // progress 14 becomes 15, opens the reward window and is stored as 0.
    GameParams::_RewardLv += 1;
    PlayerPrefsMgr::SetInt(GameParams::_RewardLvKey, GameParams::_RewardLv);
    if (_Bar) _Bar->TweenValue(GameParams::_RewardLv, 1.0f);
    if (GameParams::_RewardLv >= GameParams::_RewardMaxLv) {
        if (!_WaterRewardWnd) _WaterRewardWnd = std::make_unique<WaterRewardWnd2>();
        _WaterRewardWnd->Open();
        GameParams::_RewardLv -= GameParams::_RewardMaxLv;
        PlayerPrefsMgr::SetInt(GameParams::_RewardLvKey, GameParams::_RewardLv);
    }
}

bool GameOverWnd::OnUpdate(int32_t tick) {
    if (_Exist() && _StartBtn) _StartBtn->SetEnabled(!paying_ && Msg::HasVideo());
    return UIBase::OnUpdate(tick);
}

void GameOverWnd::LookAds() {
    if (paying_) return;
    std::weak_ptr<GameOverWnd*> life = life_;
    Msg::ShowVideo([life](bool watched) {
        auto p = life.lock();
        // The state is checked again because the window may have closed, or a payment begun, while
        // the video ran.
        if (!watched || !p || !*p || !(*p)->_Exist() || (*p)->paying_) return;
        GameOverWnd* self = *p;
        // Stopping the swing fixes the prize, so the coins paid are those shown.
        if (self->_Tweener) self->_Tweener->Kill();
        self->_Tweener = nullptr;
        self->paying_ = true;
        self->DisTouch();
        const int32_t coins = self->_CurNum;
        Msg::PlayLoopBeizer(AppParam::offxy, self->_CoinBtnPos, [life, coins] {
            auto q = life.lock();
            if (q && *q) {
                (*q)->CanTouch();
                (*q)->Close();
            }
            // Outside the window check, so the coins are paid even if the window has gone by the
            // time they land.
            Msg::InComeCoins(coins, "倒水结算转盘=" + std::to_string(coins));
        }, self->_CoinIcon.get(), 1.6f, "");
    });
}

void GameOverWnd::OnClick() {
    if (paying_) return;
    Close();
}

void GameOverWnd::Abandon() {
    _Cb = nullptr;
    // The qualified call runs the base Close directly and passes by any override in the reward
    // window.
    if (_WaterRewardWnd && _WaterRewardWnd->_Exist()) _WaterRewardWnd->UIBase::Close();
    if (_Exist()) UIBase::Close();
}

bool GameOverWnd::OnClose() {
    if (_Tweener) _Tweener->Kill();
    _Tweener = nullptr;
    if (_Cb) {
        // The level counter has normally moved on by now, so finishing level 5 already gives 6 and
        // shows the advert.
        if (GameParams::_CurLv > 5) Msg::ShowInterstitial([](bool) {});
        // The callback is moved out and the member emptied before the call, so a nested close
        // cannot run it twice.
        auto cb = std::move(_Cb);
        _Cb = nullptr;
        cb();
    }
    return UIBase::OnClose();
}

}  // namespace WaterSort
