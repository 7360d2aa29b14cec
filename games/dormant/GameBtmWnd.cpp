/*
 * Fills the bottom bar from its component and keeps it current. Built finds the buttons, wires
 * their clicks to messages, the game controller or the view in _UI, and starts a timer that calls
 * Update. Static hooks let the level controller set the title or close the bar. The hooks, the
 * timer and the tip click look the window up through Existing() on each call, so they do nothing
 * once it is gone. Close stops the timer before the base class closes the window.
 */
#include "games/dormant/GameBtmWnd.h"

#include <string>

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/clock/TimeEvent.h"
#include "framework/clock/TimeMgr.h"
#include "framework/game/CtrlMgr.h"
#include "framework/game/GameCtrl.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/util/CommonUtils.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTextField.h"
#include "services/ads/ZqUtilsAds.h"

std::shared_ptr<gui::GObject> GameBtmWnd::_CoinImg;
Vector2 GameBtmWnd::_CoinPos;

GameBtmWnd::~GameBtmWnd() {
    if (_TimeEvent) _TimeEvent->Destroy();
}

void GameBtmWnd::Built() {
    AppParam::InitUseTip();
    // The level controller reaches the bar only while it exists.
    CtrlMgr::BarTitleHook = [](const std::string& t) {
        if (GameBtmWnd* w = Existing()) w->SetTitle(t);
    };
    CtrlMgr::BarCloseHook = [] {
        if (GameBtmWnd* w = Existing()) w->Close();
    };
    if (auto t = Wnd->GetChild("title")) _TitleLab = t->asTextField();
    if (auto b = Wnd->GetChild("menuBtn")) b->onClick().Add([] { Msg::Send(MsgID::OpenPauseWnd, 3); });
    if (auto b = Wnd->GetChild("RePlayBtn")) b->onClick().Add([] { GameCtrl::inst()->ReStart(); });
    if (auto b = Wnd->GetChild("TipsBtn"); b && b->asButton()) {
        _TipsBtn = b->asButton();
        _TipsBtnCtrl = _TipsBtn->GetController("model");
        _TipsBtn->onClick().Add([] {
            if (GameBtmWnd* w = Existing()) w->OnTip();
        });
    }
    InitCoin();
    if (_CoinBtn) {
        _CoinImg = _CoinBtn->GetChild("icon");
        CommonUtils::SetLayer(_CoinBtn.get(), AppParam::_CoinTopLayer);
        // Taken once, after InitCoin, since it needs the icon of the coin button.
        _CoinPos = Local2Global(_CoinImg, false, false);
    }
    if (auto l = Wnd->GetChild("_MaxScoreLab")) _MaxScoreLab = l->asTextField();
    if (auto b = Wnd->GetChild("LookAdsBtn"); b && b->asButton()) {
        _LookAdsBtn = b->asButton();
        _LookAdsBtn->onClick().Add([] { Msg::Send(MsgID::OpenShop); });
    }
    ChangeLge();
    _TimeEvent = Morrowfen::TimeMgr::AddInterEvent(
        [](int32_t t1, double t2) {
            if (GameBtmWnd* w = Existing()) w->Update(t1, t2);
        },
        500, -1);
    // Fills in the count now; the first timer call is still 500 ms away.
    Update(0, 0);
}

void GameBtmWnd::ChangeLge() {
    InitLanguage();
    if (_TipsBtn)
        if (auto desc = _TipsBtn->GetChild("desc")) _MText(desc, "提示[大]");
}

void GameBtmWnd::SetTitle(const std::string& text) {
    if (_TitleLab) _TitleLab->SetText(text);
}

void GameBtmWnd::OnTip() {
    if (_UI) _UI->OnTip();
}

void GameBtmWnd::Update(int32_t, double) {
    if (_LookAdsBtn) _LookAdsBtn->SetEnabled(ZqCommon::ZqUtilsAds::CanLookVideo());
    if (!_TipsBtn) return;
    // With 3 free tips left the button shows x3 on page 0; at 0 or below it shows the price, x75,
    // on page 1.
    const bool spent = AppParam::_UseTip <= 0;
    if (_TipsBtnCtrl) _TipsBtnCtrl->SetSelectedIndex(spent ? 1 : 0);
    // A count, not a text to translate.
    const std::string count = "x" + std::to_string(spent ? _BlocksTips : AppParam::_UseTip);
    _TipsBtn->SetTitle(count);
}

void GameBtmWnd::Close() {
    if (_UI) _UI->Close();
    if (_TimeEvent) {
        _TimeEvent->Destroy();
        // Cleared so that the destructor does not destroy the timer a second time.
        _TimeEvent = nullptr;
    }
    _CoinImg = nullptr;
    UIBaseT<GameBtmWnd>::Close();
}
