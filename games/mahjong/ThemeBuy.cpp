/*
 * Offers one theme for coins or for a watched video and reports a successful purchase through a
 * callback. OnOpen finds the controls and adds the click handlers, and SetValue then fills them
 * for one theme, so the window must be open first. Paying or watching only sets _STATUS and
 * closes; OnClose runs the callback if that status stands for a purchase. Nothing here records
 * ownership, which is left to the callback.
 */
#include "games/mahjong/ThemeBuy.h"

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/ThemeManager.h"
#include "games/mahjong/Themewnd.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "shell/shop/ShopMgr.h"

ThemeBuy::ThemeBuy() : life_(std::make_shared<ThemeBuy*>(this)) {}
ThemeBuy::~ThemeBuy() { *life_ = nullptr; }

bool ThemeBuy::OnOpen() {
    auto wnd = _Wnd();
    _BuyCom = wnd->GetChild("_Buy") ? wnd->GetChild("_Buy")->asCom() : nullptr;
    std::weak_ptr<ThemeBuy*> life = life_;
    // Captures this directly because it is used only during OnOpen; the click handlers run later
    // and go through the weak handle.
    auto child = [this](const char* n) { return _BuyCom ? _BuyCom->GetChild(n) : nullptr; };
    if (auto b = child("_CloseBtn"))
        b->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Close();
        });
    if (auto b = child("_Buy"))
        b->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Buy();
        });
    // Read once per opening, so both video buttons keep this state until the window is opened
    // again.
    const bool video = Msg::HasVideo();
    if (auto b = child("_VideoGet")) {
        b->SetEnabled(video);
        b->onClick().Add([life] {
            // The window closes whether or not the video was watched to the end, but only a
            // watched one sets the status that makes OnClose run the callback.
            Msg::ShowVideo([life](bool watched) {
                auto p = life.lock();
                if (!p || !*p) return;
                if (watched) (*p)->_STATUS = BUY_STATUS::VIDEO;
                (*p)->Close();
            });
        });
    }
    if (auto b = child("_VideoBuy")) {
        b->SetEnabled(video);
        b->onClick().Add([life] {
            // This video earns coins, not the theme: the status is untouched and the window stays
            // open, so the player can go on to buy.
            Msg::ShowVideo([life](bool watched) {
                auto p = life.lock();
                if (!watched || !p || !*p) return;
                Msg::PlayLoopBeizer(AppParam::offxy, (*p)->_CoinBtnPos,
                                    [] { Msg::Send(MsgID::InCome, ShopMgr::_FreeGetCoins()); },
                                    (*p)->_CoinIcon.get(), 1.6f, "");
            });
        });
    }
    return UIBase::OnOpen();
}

bool ThemeBuy::SetValue(const MsgCallback& cb, int32_t n, int32_t kind) {
    // Cleared first, so the early Close below cannot count as a purchase.
    _STATUS = BUY_STATUS::NONE;
    _Cbv = cb;
    _Cfg = ThemeManager::Row(kind, n);
    if (!_Cfg || _Cfg->IsFree()) {
        // Nothing to sell: no row, or a free theme that is owned anyway.
        engine::Log::Error("ThemeBuy: theme " + std::to_string(n) + " of kind " + std::to_string(kind) +
                           " is not for sale");
        // Without a row, Buy returns at once, and with the callback gone OnClose has nothing to
        // run.
        _Cfg = nullptr;
        _Cbv = nullptr;
        Close();
        return false;
    }
    auto type = _BuyCom ? _BuyCom->GetController("type") : nullptr;
    auto desc = _BuyCom ? _BuyCom->GetChild("_DescLab1") : nullptr;
    // Video takes precedence over the price: a row with Coin 500 and Video 1 is shown as a video
    // offer, and Buy refuses coins for it.
    if (_Cfg->Video > 0) {
        if (desc) _MText(desc, "观看视频免费解锁");
        if (type) type->SetSelectedIndex(1);
    } else {
        if (auto b = _BuyCom ? _BuyCom->GetChild("_Buy") : nullptr) b->SetText(std::to_string(_Cfg->Coin));
        if (desc) MTextFormat(desc, "消耗{0}钻石解锁", _Cfg->Coin);
        if (type) type->SetSelectedIndex(0);
    }
    _Cost = _Cfg->Coin;
    auto item = _BuyCom && _BuyCom->GetChild("_Item") ? _BuyCom->GetChild("_Item")->asCom() : nullptr;
    auto title = _BuyCom ? _BuyCom->GetChild("title") : nullptr;
    if (auto lock = item ? item->GetChild("_Lock") : nullptr) lock->SetVisible(false);
    // Kind 1 previews a tile-face set; other kinds are treated as a background.
    if (kind == 1) {
        if (title) _MText(title, "麻将!");
        if (item && item->GetController("type")) item->GetController("type")->SetSelectedIndex(1);
        Mahjong::Themewnd::SetMahjong(item, n);
    } else {
        if (title) _MText(title, "背景!");
        if (item && item->GetController("type")) item->GetController("type")->SetSelectedIndex(0);
        Mahjong::Themewnd::SetBackground(item, n);
    }
    return true;
}

void ThemeBuy::Buy() {
    // A theme with no coin price is never paid for with coins.
    if (!_Cfg || _Cfg->Video > 0 || _Cost <= 0) return;
    // With too few coins the shop opens and this window stays as it is, so the purchase can be
    // tried again.
    if (Msg::GetCoins() < _Cost) {
        Msg::Send(MsgID::OpenShop);
        return;
    }
    Msg::Send(MsgID::UseCoin, _Cost);
    // Must be set before Close, since OnClose tells a purchase from a cancel by it.
    _STATUS = BUY_STATUS::BUY;
    Close();
}

bool ThemeBuy::OnClose() {
    if (_STATUS == BUY_STATUS::BUY || _STATUS == BUY_STATUS::VIDEO) {
        // Moved to a local so that the callback stays alive while it runs, even if _Cbv is
        // assigned meanwhile.
        MsgCallback cb = std::move(_Cbv);
        if (cb) cb();
    }
    // Cleared after a cancel too, so a later close cannot run the callback of an earlier offer.
    _Cbv = nullptr;
    _STATUS = BUY_STATUS::NONE;
    return UIBase::OnClose();
}
