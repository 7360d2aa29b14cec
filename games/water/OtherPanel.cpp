/*
 * Ties the buttons around the board to the game. A click passes through a life check to its
 * handler, which asks the window's GameEventListen to act and takes the price from a free counter,
 * coins or a video. The counters live in GameParams and are written to the preferences when spent;
 * RefreshButtons then redraws the undo and extra bottle buttons from them. Ads answer later
 * through callbacks, so those check the game state again before acting.
 */
#include "games/water/OtherPanel.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/water/DefinePanel.h"
#include "games/water/GameEventListen.h"
#include "games/water/GameWnd.h"
#include "games/water/model/GameParams.h"
#include "gui/Controller.h"
#include "gui/EventContext.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

namespace WaterSort {

OtherPanel::OtherPanel(GameWnd* wnd, const std::shared_ptr<gui::GComponent>& com)
    : _GameWnd(wnd), life_(std::make_shared<int>(0)) {
    if (!com) return;
    auto btn = [&com](const char* n) {
        auto o = com->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _PauseBtn = btn("_PauseBtn");
    _RefashBtn = btn("_RefashBtn");
    _BackBtn = btn("_BackBtn");
    _AddBtn = btn("_AddBtn");
    _SkipBtn = btn("_SkipBtn");
    _Title = com->GetChild("title");
    _Rank = com->GetChild("_Rank");
    if (_BackBtn) {
        _CoinTitle = _BackBtn->GetChild("_CoinTitle");
        _BackModel = _BackBtn->GetController("_Model");
    }
    if (_AddBtn) {
        _AddModel = _AddBtn->GetController("_Model");
        _AddLight = _AddBtn->GetController("light");
    }
    _ShowSkip = com->GetTransition("ShowSkip");
    _HideSkip = com->GetTransition("HideSkip");
    if (!_PauseBtn || !_RefashBtn || !_BackBtn || !_AddBtn || !_SkipBtn)
        engine::Log::Error("water sort: the game window lacks one of its buttons");

    // The handlers hold a raw this, and a button may outlive the panel. The token life_ dies with
    // the panel, so an expired weak copy turns a late click into nothing.
    std::weak_ptr<int> life = life_;
    auto on = [life](const std::shared_ptr<gui::GButton>& b, auto fn) {
        if (b) b->onClick().Add([life, fn](gui::EventContext* ctx) {
            if (!life.expired()) fn(ctx);
        });
    };
    on(_PauseBtn, [this](gui::EventContext*) { OnPause(); });
    on(_BackBtn, [this](gui::EventContext* ctx) { OnBack(ctx); });
    on(_RefashBtn, [this](gui::EventContext* ctx) { OnRefash(ctx); });
    on(_AddBtn, [this](gui::EventContext*) { OnAdd(); });
    on(_SkipBtn, [this](gui::EventContext*) { OnSkip(); });
    SetTitle();
    RefreshButtons();
    if (_SkipBtn) _MText(_SkipBtn, "跳过");
    // The skip offer is decided once, at construction: the restart counter must be 2 or more and a
    // video ready.
    if (GameParams::_WaterRestartNum > 1 && Msg::HasVideo()) {
        if (_ShowSkip) _ShowSkip->Play();
        Msg::UmengLog("PassLevel", std::to_string(GameParams::_CurLv));
    }
}

OtherPanel::~OtherPanel() = default;

void OtherPanel::SetTitle() {
    MTextFormat(_Title, "Lv.{0}", GameParams::_CurLv);
    IMsgRst* r = Msg::Send(MsgID::GetMyRank);
    // No answer to the message counts as rank 0, which shows an empty text, as do levels 1 to 4
    // whatever the rank.
    const int64_t rank = r ? r->_L() : 0;
    if (rank != 0 && GameParams::_CurLv > 4) MTextFormat(_Rank, "iQ全球排名：{0}", rank);
    else if (_Rank) _Rank->SetText("");
}

void OtherPanel::RefreshButtons() {
    // Undos the player can afford: the free ones plus the whole ones coins can buy. With 2 free,
    // 250 coins and a price of 100 this gives 2 + 2 = 4. The price is a divisor and must not be
    // zero.
    _BackNum = GameParams::_FreeBackNum + Msg::GetCoins() / GameParams::_BackCoin;
    if (_BackBtn) {
        // With none affordable the button switches to its other page and shows the price of one
        // undo instead of the count.
        if (_BackNum <= 0) {
            if (_BackModel) _BackModel->SetSelectedIndex(1);
            if (_CoinTitle) _CoinTitle->SetText(std::to_string(GameParams::_BackCoin));
        } else {
            if (_BackModel) _BackModel->SetSelectedIndex(0);
            _BackBtn->SetTitle(std::to_string(_BackNum));
        }
    }
    if (_AddBtn) {
        if (GameParams::_FreeAddNum <= 0) {
            if (_AddModel) _AddModel->SetSelectedIndex(1);
        } else {
            if (_AddModel) _AddModel->SetSelectedIndex(0);
            _AddBtn->SetTitle(std::to_string(GameParams::_FreeAddNum));
        }
    }
}

void OtherPanel::SetAddTip(bool on) {
    if (_AddLight) _AddLight->SetSelectedIndex(on ? 1 : 0);
}

// Not a pure query: when it returns true it has also shown the player a tip, so call it only in
// answer to a click. A missing window or board counts as not busy.
bool OtherPanel::Busy() {
    const bool busy = _GameWnd && _GameWnd->_DefinePanel && _GameWnd->_DefinePanel->_HavePoureding();
    if (busy && _GameWnd) _GameWnd->SetTips("需要瓶子放下才能使用", false, nullptr);
    return busy;
}

void OtherPanel::OnPause() {
    // The same test as Busy, written out so that a refused pause shows no tip.
    if (_GameWnd && _GameWnd->_DefinePanel && _GameWnd->_DefinePanel->_HavePoureding()) return;
    Msg::Send(MsgID::Pause);
}

void OtherPanel::OnBack(gui::EventContext* ctx) {
    GameEventListen* mgr = _GameWnd ? _GameWnd->_listen : nullptr;
    if (!mgr) return;
    if (!Busy()) {
        // Counted afresh, because the coins may have changed since the last RefreshButtons.
        _BackNum = GameParams::_FreeBackNum + Msg::GetCoins() / GameParams::_BackCoin;
        if (_BackNum <= 0) {
            // The undo itself is tried before anything is charged, so an empty history costs the
            // player nothing.
            Msg::Send(MsgID::OpenShop);
        } else if (!mgr->Back()) {
            _GameWnd->SetTips("没有可以撤回的操作", false, nullptr);
        } else {
            if (ctx) ctx->StopPropagation();
            Msg::PlaySound("water-撤回");
            // Free undos go first. Coins are touched only when none is left, and then the count
            // above has already shown that they cover the price.
            if (GameParams::_FreeBackNum > 0) {
                GameParams::_FreeBackNum -= 1;
                PlayerPrefsMgr::SetInt(GameParams::_BackKey, GameParams::_FreeBackNum);
            } else {
                Msg::UseCoin(GameParams::_BackCoin);
            }
            Msg::Send(MsgID::CompleteTask, TaskType::LJ_BackTools, 1, true);
            Msg::Send(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
            Msg::UmengLog("USE", "回退");
        }
    }
    RefreshButtons();
}

// The checks run from cheapest to dearest for the player: bottle already added, already paid at
// this level, a free one in stock, and last a video. The caller refreshes the buttons, since most
// paths here return early.
void OtherPanel::TryAdd(bool afterVideo) {
    GameEventListen* mgr = _GameWnd ? _GameWnd->_listen : nullptr;
    if (!mgr || Busy()) return;
    if (mgr->AddBottleed()) {
        _GameWnd->SetTips("每个关卡只能增加一个瓶子", false, nullptr);
        return;
    }
    // Paid once at this level: an undo took the bottle off, adding it back is free.
    if (mgr->_AddPaid) {
        if (mgr->OnAdd()) mgr->SetAddTip();
        return;
    }
    if (GameParams::_FreeAddNum >= 1) {
        // The stock is reduced and _AddPaid set only after OnAdd succeeds, so a refused bottle is
        // not charged.
        if (mgr->OnAdd()) {
            mgr->_AddPaid = true;
            GameParams::_FreeAddNum -= 1;
            PlayerPrefsMgr::SetInt(GameParams::_AddKey, GameParams::_FreeAddNum);
            Msg::Send(MsgID::CompleteTask, TaskType::UseAddBlock, 1, true);
            Msg::Send(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
            Msg::UmengLog("USE", "加瓶子");
            mgr->SetAddTip();
        }
        return;
    }
    // Stops a second video from being offered when the call after the first one finds no free
    // bottle.
    if (afterVideo) return;
    if (!Msg::HasVideo()) {
        _GameWnd->SetTips("视频还没准备好，请稍后再试", false, nullptr);
        return;
    }
    std::weak_ptr<int> life = life_;
    Msg::ShowVideo([this, life](bool watched) {
        if (!watched) return;
        // The earned bottle is kept even when the window is gone by now.
        GameEventListen::AddDefineNum(1);
        if (life.expired()) return;
        // Goes through all the checks again, because the board may have changed while the video
        // ran.
        TryAdd(true);
        RefreshButtons();
    });
}

void OtherPanel::OnAdd() {
    TryAdd(false);
    RefreshButtons();
}

void OtherPanel::OnRefash(gui::EventContext* ctx) {
    if (Busy()) return;
    if (ctx) ctx->StopPropagation();
    GameEventListen* mgr = _GameWnd ? _GameWnd->_listen : nullptr;
    // The level is remembered so that the callback can tell whether the player is still on it.
    const int32_t lv = GameParams::_CurLv;
    // The callback ignores its argument, so the restart does not depend on how the ad ended.
    Msg::ShowInterstitial([mgr, lv](bool) {
        // The player may have left the level meanwhile: then there is nothing to restart.
        if (!mgr || lv != GameParams::_CurLv || mgr->_Status() != GameCoreBase::GameCoreStatus::PLAYER) return;
        Msg::PlaySound("water-刷新");
        Msg::Send(MsgID::WaterRestart);
        // Counted only for a restart that was really sent; the constructor reads this number for
        // the skip offer.
        GameParams::_WaterRestartNum += 1;
    });
}

void OtherPanel::OnSkip() {
    GameEventListen* mgr = _GameWnd ? _GameWnd->_listen : nullptr;
    // A level whose win is already pending cannot be skipped. The callback asks again, as the win
    // may come during the video.
    if (!mgr || Busy() || mgr->WinPending()) return;
    if (!Msg::HasVideo()) {
        _GameWnd->SetTips("视频还没准备好，请稍后再试", false, nullptr);
        return;
    }
    const int32_t lv = GameParams::_CurLv;
    Msg::ShowVideo([mgr, lv](bool watched) {
        // Only the level the skip was asked at, and only while it is not won meanwhile.
        if (!watched || lv != GameParams::_CurLv || mgr->WinPending()) return;
        mgr->PassLv();
        Msg::UmengLog("PassLv", "跳过关卡:" + std::to_string(GameParams::_CurLv));
    });
}

}  // namespace WaterSort
