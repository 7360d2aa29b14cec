/*
 * Offers to carry the score over into the next game, for a video or for coins. Both ways end in
 * Take, which sets isWatch and closes the window; OnClose then reads isWatch to choose between the
 * success and the cancel callback. OnUpdate keeps just one way open at a time. SetValue needs the
 * label that OnOpen looks up, so it has no effect before the first opening.
 */
#include "games/blocks/ProtectionWnd.h"

#include "engine/Random.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/blocks/model/ElsParams.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

namespace {
// The price on a coin button: a count, not a text to translate.
std::string PriceText(int32_t n) { return "x" + std::to_string(n); }
}  // namespace

ProtectionWnd::ProtectionWnd() : life_(std::make_shared<ProtectionWnd*>(this)) {}
ProtectionWnd::~ProtectionWnd() { *life_ = nullptr; }

void ProtectionWnd::SetCb(std::function<void()> success, std::function<void()> cancel) {
    _SuccessCb = std::move(success);
    _CancelCb = std::move(cancel);
}

bool ProtectionWnd::OnOpen() {
    auto wnd = _Wnd();
    // Cleared on each opening, so an earlier acceptance does not turn a later cancel into a
    // success.
    isWatch = false;
    auto btn = [&](const char* n) { auto o = wnd->GetChild(n); return o ? o->asButton() : nullptr; };
    _WatchBtn = btn("_WatchBtn");
    _UseCoinBtn = btn("buyBtn");
    _Desc0Lab = wnd->GetChild("context");
    _Desc2Lab = wnd->GetChild("tiplab");
    _PlayLab = wnd->GetChild("playLab");
    SetTitle("幸运！");
    // One decimal between 89.1 and 92.2.
    const int32_t tenths = engine::Random::Range(891, 923);
    // A draw of 905 is shown as 90.5.
    if (_PlayLab)
        MTextFormat(_PlayLab, "{0}% 的玩家选择保护", std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    if (_Desc0Lab) _MText(_Desc0Lab, "得分保护！");
    std::weak_ptr<ProtectionWnd*> life = life_;
    if (_WatchBtn) {
        _MText(_WatchBtn->GetChild("title"), "领取");
        _WatchBtn->onClick().Add([life] {
            // The video can end after the window object is gone, so life_ is checked only when the
            // result arrives. A video that was not watched to the end leaves the window open.
            Msg::ShowVideo([life](bool watched) {
                auto p = life.lock();
                if (watched && p && *p) (*p)->Take();
            });
        });
    }
    if (_UseCoinBtn) {
        _UseCoinBtn->SetTitle(PriceText(_UseCoin));
        _UseCoinBtn->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            // At a price of 50, a player with 49 coins is sent to the shop and this window stays
            // open; with exactly 50 the purchase goes through.
            if (Msg::GetCoins() < (*p)->_UseCoin) {
                Msg::Send(MsgID::OpenShop);
                return;
            }
            Msg::UseCoin((*p)->_UseCoin);
            (*p)->Take();
        });
    }
    Msg::Send(MsgID::RefashPhb);
    return UIBase::OnOpen();
}

void ProtectionWnd::SetValue(int32_t score) {
    if (_Desc2Lab) MTextFormat(_Desc2Lab, "下一局的分数从{0}开始！", score);
}

void ProtectionWnd::Take() {
    // A second acceptance, or one that arrives when the window no longer exists, does nothing.
    if (isWatch || !_Exist()) return;
    isWatch = true;
    Close();
}

bool ProtectionWnd::OnUpdate(int32_t) {
    if (!_IsShow()) return false;
    const bool video = Msg::HasVideo();
    if (_WatchBtn) _WatchBtn->SetEnabled(video);
    // Coins are accepted only while no video is available.
    if (_UseCoinBtn) _UseCoinBtn->SetEnabled(!video);
    return false;
}

bool ProtectionWnd::OnClose() {
    UIBase::OnClose();
    // The callbacks are moved out and the members cleared before either one runs. Each fires at
    // most once, and a callback may call SetCb without its new values being wiped.
    auto success = std::move(_SuccessCb);
    auto cancel = std::move(_CancelCb);
    _SuccessCb = nullptr;
    _CancelCb = nullptr;
    if (isWatch) {
        IMsgRst* r = Msg::Send(MsgID::ElsScore);
        // Stored before success runs, so that callback can already read it. Without an answer the
        // score counts as 0.
        ElsParams::_LogScoreNum = r ? r->_I() : 0;
        if (success) success();
    } else if (cancel) {
        cancel();
    }
    return true;
}
