/*
 * Offers a revive against a countdown and reports the outcome through one of two callbacks. A
 * watched video or paid coins go through Take(), which marks success and closes; running out of
 * time in OnUpdate() may show one more ad before closing. These ends meet in OnClose(), which
 * picks the callback by _SuccessContinue, so that flag has to be set before the close. SetCb() is
 * needed again for each showing, as OnClose() empties both callbacks.
 */
#include "games/blocks/ElsContinueWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/blocks/Els1010.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GProgressBar.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

namespace {
// The price on a coin button: a count, not a text to translate.
std::string PriceText(int32_t n) { return "x" + std::to_string(n); }
}  // namespace

ElsContinueWnd::ElsContinueWnd() : life_(std::make_shared<ElsContinueWnd*>(this)) {}
ElsContinueWnd::~ElsContinueWnd() { *life_ = nullptr; }

void ElsContinueWnd::SetCb(std::function<void()> success, std::function<void()> cancel) {
    callback_success = std::move(success);
    callback_cancel = std::move(cancel);
}

bool ElsContinueWnd::OnOpen() {
    auto wnd = _Wnd();
    // Raised on opening and closing alike, so an ad answer that belongs to an earlier opening no
    // longer matches and is dropped.
    ++opening_;
    _StartPlayBtn = true;
    if (auto b = wnd->GetChild("_Bar")) {
        bar = b->asProgress();
        if (auto c = b->asCom()) _TimeLab = c->GetChild("_TimeLabel");
    }
    auto btn = [&](const char* n) { auto o = wnd->GetChild(n); return o ? o->asButton() : nullptr; };
    _ContinueAdsBtn = btn("_ContinueAdsBtn");
    _UseCoinBtn = btn("_UseCoinBtn");
    // Just one of the two ways to pay is offered: the video if there is one, coins otherwise.
    const bool video = Msg::HasVideo();
    if (_ContinueAdsBtn) _ContinueAdsBtn->SetVisible(video);
    if (_UseCoinBtn) {
        _UseCoinBtn->SetVisible(!video);
        _UseCoinBtn->SetTitle(PriceText(_CoinNum));
    }
    std::weak_ptr<ElsContinueWnd*> life = life_;
    const uint32_t opening = opening_;
    if (_ContinueAdsBtn)
        _ContinueAdsBtn->onClick().Add([life, opening] {
            auto p = life.lock();
            // A second tap while the first video is pending would ask for another.
            if (!p || !*p || (*p)->isOver || (*p)->_VideoPending) return;
            (*p)->_VideoPending = true;
            Msg::ShowVideo([life, opening](bool watched) {
                auto q = life.lock();
                if (!q || !*q || (*q)->opening_ != opening) return;
                (*q)->_VideoPending = false;
                if (watched) (*q)->Take();
            });
        });
    if (_UseCoinBtn)
        _UseCoinBtn->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p || (*p)->isOver) return;
            if (Msg::GetCoins() < (*p)->_CoinNum) {
                Msg::Send(MsgID::OpenShop);
                return;
            }
            Msg::UseCoin((*p)->_CoinNum);
            (*p)->Take();
        });
    isOver = false;
    _SuccessContinue = false;
    _VideoPending = false;
    btnShown_ = false;
    _SumTime = 10000;
    _MsTime = 0;
    if (bar) {
        bar->SetMax(10000);
        bar->SetValue(10000);
    }
    Msg::Send(MsgID::RefashPhb);
    return UIBase::OnOpen();
}

void ElsContinueWnd::ChangeLge() {
    SetTitle("继续[大]");
    if (_ContinueAdsBtn) _MText(_ContinueAdsBtn->GetChild("title"), "继续[大]");
}

void ElsContinueWnd::Take() {
    if (isOver) return;
    _SuccessContinue = true;
    Close();
}

bool ElsContinueWnd::OnUpdate(int32_t tick) {
    // Time stands still while a video is pending, and below while the shop is open, so neither
    // costs the player seconds.
    if (!_IsShow() || isOver || _VideoPending) return false;
    if (IMsgRst* r = Msg::Send(MsgID::OpendShop); r && r->_B()) return false;
    _SumTime -= tick;
    if (bar) bar->SetValue(_SumTime > 0 ? _SumTime : 0);
    const int32_t secs = _SumTime / 1000;
    // Runs once per whole second: a first tick of 16 takes 10000 to 9984, which shows 9, and 0
    // appears from 999 down. The test for _SumTime >= 0 keeps a step past zero silent.
    if (secs != _MsTime && _SumTime >= 0) {
        _MsTime = secs;
        Msg::PlaySound("通用-倒计时");
        if (_TimeLab) {
            _TimeLab->SetText(std::to_string(secs));
            _TimeLab->SetScale(0, 0);
            _TimeLab->TweenScale({1, 1}, 0.25f);
        }
        if (secs <= 6 && !btnShown_) {
            btnShown_ = true;
            if (auto t = _Wnd()->GetTransition("BtnShow")) t->Play(10, 0, nullptr);
        }
    }
    if (_SumTime < 0) {
        // Set first, so the following ticks and the buttons do nothing while the ad plays.
        isOver = true;
        if (!Msg::HasIntersVideo()) {
            Close();
            return false;
        }
        std::weak_ptr<ElsContinueWnd*> life = life_;
        const uint32_t opening = opening_;
        // Shared by both copies of finish, so whichever comes first, the ad or the watchdog,
        // settles the end and the other returns at once.
        auto done = std::make_shared<bool>(false);
        auto finish = [life, opening, done](bool rewarded) {
            if (*done) return;
            *done = true;
            auto p = life.lock();
            if (!p || !*p || (*p)->opening_ != opening) return;
            if (rewarded) (*p)->_SuccessContinue = true;
            (*p)->UIBase::Close();
        };
        // The end of a game never waits on an answer that does not come.
        gui::GTween::DelayedCall(Els1010::kAdWatchdog)->OnComplete([finish] { finish(false); });
        Msg::ShowIntersVideo(finish);
    }
    return false;
}

void ElsContinueWnd::Close() {
    if (!_Exist()) return;
    isOver = true;
    UIBase::Close();
}

bool ElsContinueWnd::OnClose() {
    UIBase::OnClose();
    ++opening_;
    // Moved out and cleared before either runs, so each is used at most once and a callback may
    // call SetCb() again without losing the new pair.
    auto success = std::move(callback_success);
    auto cancel = std::move(callback_cancel);
    callback_success = nullptr;
    callback_cancel = nullptr;
    if (_SuccessContinue) {
        if (success) success();
    } else if (cancel) {
        cancel();
    }
    return true;
}
