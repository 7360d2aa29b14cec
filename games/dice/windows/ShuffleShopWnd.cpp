/*
 * Sells extra shuffles for a video or for coins; both ways end in Grant, which writes the new
 * counts to the store and to the running game, then closes. SetValue comes before the window
 * opens, since it supplies the price and the callback that OnClose runs. closing_ is cleared at
 * each show and set by the first grant, so one showing pays out once.
 */
#include "games/dice/windows/ShuffleShopWnd.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

namespace Dice {

ShuffleShopWnd::ShuffleShopWnd() : life_(std::make_shared<ShuffleShopWnd*>(this)) {}
ShuffleShopWnd::~ShuffleShopWnd() { *life_ = nullptr; }

void ShuffleShopWnd::SetValue(int32_t price, const MsgCallback& cb) {
    if (price < 0) engine::Log::Warning("ShuffleShopWnd: a price of " + std::to_string(price) + " is no price; 0 it is");
    // A price of 750 becomes 600, and -5 becomes 0.
    _Cost = std::clamp(price, 0, kMaxCost);
    _Cb = cb;
    // _Buy is null until OnOpen has run; OnShow writes the price again for that case.
    if (_Buy) _Buy->SetTitle(std::to_string(_Cost));
}

bool ShuffleShopWnd::OnOpen() {
    auto wnd = _Wnd();
    auto button = [&](const char* n) {
        auto o = wnd->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _WatchAd = button("_LookAdsBtn");
    _Buy = button("_Buy");
    std::weak_ptr<ShuffleShopWnd*> life = life_;
    if (_WatchAd)
        _WatchAd->onClick().Add([life] {
            Msg::ShowVideo([life](bool watched) {
                // Only a watched video pays.
                if (!watched) return;
                // The window may be gone by the time the video ends, so the pointer is checked
                // again here.
                if (auto p = life.lock(); p && *p) (*p)->Grant();
            });
        });
    if (_Buy)
        _Buy->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->OnBuy();
        });
    return UIBase::OnOpen();
}

void ShuffleShopWnd::ChangeLge() {
    auto wnd = _Wnd();
    if (!wnd) return;
    SetTitle("刷新[大]");
    if (auto t = wnd->GetChild("Desc")) MTextFormat(t, "增加{0}次来帮你", kGrant);
    if (_WatchAd) _MText(_WatchAd->GetChild("title"), "免费[大]");
}

bool ShuffleShopWnd::OnShow() {
    closing_ = false;
    ChangeLge();
    if (auto t = _Wnd()->GetChild("Count")) t->SetText("+" + std::to_string(kGrant));
    if (_Buy) _Buy->SetTitle(std::to_string(_Cost));
    if (_WatchAd) _WatchAd->SetEnabled(Msg::HasVideo());
    return UIBase::OnShow();
}

void ShuffleShopWnd::OnBuy() {
    // Stops a second click before any coins are taken.
    if (closing_) return;
    if (Msg::GetCoins() < _Cost) {
        Msg::Send(MsgID::OpenShop);
        return;
    }
    Msg::Send(MsgID::UseCoin, _Cost);
    Grant();
}

void ShuffleShopWnd::Grant() {
    if (closing_ || !_Exist()) return;
    closing_ = true;
    // Read through the store, so a grant before the game's values were
    // loaded still adds to what is kept.
    const int32_t count = PlayerPrefsMgr::GetInt(DiceGameData::kDiceShuffleCount, 5) + kGrant;
    const int32_t bought = PlayerPrefsMgr::GetInt(DiceGameData::kShuffleBuy, 0) + 1;
    PlayerPrefsMgr::SetInt(DiceGameData::kDiceShuffleCount, count);
    PlayerPrefsMgr::SetInt(DiceGameData::kShuffleBuy, bought);
    // The running game holds its own copy of both counts, which would otherwise stay behind the
    // store.
    if (DiceGame* game = GameCenter::_Game) {
        game->_Data._ShuffleCount = count;
        game->_Data._ShuffleBuy = bought;
    }
    Close();
}

bool ShuffleShopWnd::OnClose() {
    UIBase::OnClose();
    // Moved out before the call, so a callback that sets a new one through SetValue doesn't have
    // it wiped afterwards.
    MsgCallback cb = std::move(_Cb);
    _Cb = nullptr;
    if (cb) cb();
    return true;
}

}  // namespace Dice
