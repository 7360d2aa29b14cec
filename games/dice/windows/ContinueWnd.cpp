/*
 * Offers to go on after a lost game while a countdown runs. OnShow resets the state, OnUpdate
 * counts down, and TimeUp or a button leads to Close. The outcome travels in _Status: OnClose
 * reads it and either clears space on the board or runs the game-over callback. Ad and timer
 * callbacks can come late, so they reach the window through life_, and those of the countdown also
 * compare showing_.
 */
#include "games/dice/windows/ContinueWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dice/play/DiceTools.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "services/ads/ZqUtilsAds.h"

namespace Dice {

ContinueWnd::ContinueWnd() : life_(std::make_shared<ContinueWnd*>(this)) {}
// Callbacks hold weak pointers to life_ and check the pointer inside it, so after this they do
// nothing.
ContinueWnd::~ContinueWnd() { *life_ = nullptr; }

bool ContinueWnd::OnOpen() {
    auto wnd = _Wnd();
    // The offer ends by the countdown or a reward, never by a stray tap.
    if (_CloseBtn) _CloseBtn->SetVisible(false);
    std::weak_ptr<ContinueWnd*> life = life_;
    auto child = [&](const char* n) { return wnd->GetChild(n); };
    _LookAdsBtn = child("_LookAdsBtn") ? child("_LookAdsBtn")->asButton() : nullptr;
    _ContinueBtn = child("_Continue") ? child("_Continue")->asButton() : nullptr;
    _Number = child("_Number");
    if (_LookAdsBtn)
        _LookAdsBtn->onClick().Add([life] {
            Msg::ShowVideo([life](bool watched) {
                // A video broken off leaves the window open and the countdown as it was.
                if (!watched) return;
                if (auto p = life.lock(); p && *p) (*p)->Revive();
            });
        });
    if (_ContinueBtn)
        _ContinueBtn->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Revive();
        });
    return UIBase::OnOpen();
}

void ContinueWnd::ChangeLge() { SetTitle("继续？"); }

bool ContinueWnd::OnShow() {
    closing_ = false;
    // A new number for each showing, so a delayed call left from an earlier one can't close this
    // one.
    ++showing_;
    _Time = 9000;
    _Tick = 1000;
    _Status = CloseStatus::NONE;
    _Pause = false;
    const bool video = Msg::HasVideo();
    if (_LookAdsBtn) {
        _LookAdsBtn->SetVisible(video);
        _LookAdsBtn->SetEnabled(video);
    }
    if (_ContinueBtn) _ContinueBtn->SetVisible(false);
    if (_Number) _Number->SetText(std::to_string(_Time / 1000));
    return UIBase::OnShow();
}

bool ContinueWnd::OnUpdate(int32_t tick) {
    // Ticks that arrive while the countdown is held are dropped, not made up for later.
    if (!_IsShow() || closing_ || _Pause) return false;
    // The countdown waits while the player is in the shop.
    if (IMsgRst* r = Msg::Send(MsgID::OpendShop); r && r->_B()) return false;
    _Tick -= tick;
    _Time -= tick;
    if (_Tick <= 0) {
        _Tick = 1000;
        // Rounded up, since ticks overshoot the second: after 1008 ms _Time is 7992 and (7992 +
        // 999) / 1000 gives 8, where plain division would show 7.
        const int32_t left = _Time > 0 ? (_Time + 999) / 1000 : 0;
        if (_Number) _Number->SetText(std::to_string(left));
        Msg::PlaySound("结束合计时");
    }
    if (_Time <= 0) TimeUp();
    return false;
}

void ContinueWnd::TimeUp() {
    // Holds OnUpdate, which would otherwise call TimeUp again on the next tick.
    _Pause = true;
    if (_Number) _Number->SetText("0");
    std::weak_ptr<ContinueWnd*> life = life_;
    const uint32_t showing = showing_;
    gui::GTween::DelayedCall(0.3f)->OnComplete([life, showing] {
        auto p = life.lock();
        if (!p || !*p || (*p)->showing_ != showing) return;
        // With no interstitial ready the window closes with _Status still NONE, which means game
        // over.
        if (!Msg::HasIntersVideo()) {
            (*p)->Close();
            return;
        }
        // Shown directly: this reward counts for no ad task.
        ZqCommon::ZqUtilsAds::OnShowInterVideo([life, showing](bool rewarded) {
            auto q = life.lock();
            if (!q || !*q || (*q)->showing_ != showing) return;
            if (rewarded) (*q)->_Status = CloseStatus::CONTINUE;
            (*q)->Close();
        });
    });
}

void ContinueWnd::Revive() {
    if (closing_) return;
    _Status = CloseStatus::CONTINUE;
    Close();
}

void ContinueWnd::Close() {
    // Several paths can ask to close; closing_ lets the first through and stays set until the next
    // OnShow.
    if (closing_ || !_Exist()) return;
    closing_ = true;
    UIBase::Close();
}

bool ContinueWnd::OnClose() {
    UIBase::OnClose();
    // Status and callback are taken out and cleared before either is acted on, so nothing carries
    // over if the callback shows this window again.
    const CloseStatus status = _Status;
    _Status = CloseStatus::NONE;
    MsgCallback over = std::move(_Cbv);
    _Cbv = nullptr;
    if (status == CloseStatus::CONTINUE)
        GameCenter::Later(1.0f, [] { DiceTools::DeleteGrid(); });
    else if (over)
        over();
    return true;
}

}  // namespace Dice
