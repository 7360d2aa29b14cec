/*
 * Drives the shop's offer of coins for a video. OnOpen finds the panel's children and wires the
 * button, and OnUpdate keeps that button enabled only while a video is ready. OnVideo marks the
 * claim and starts the coin flight, which pays when it ends. OnClose uses the claim and the
 * button's state to decide whether the free-coins window follows.
 */
#include "shell/shop/ShopWnd.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "shell/shop/ShopMgr.h"

namespace {
// Whether a rewarded video is ready; no answer (no ad layer) means none.
bool videoReady() {
    IMsgRst* r = Msg::Send(MsgID::HasVideo);
    return r && r->_B();
}
}  // namespace

ShopWnd::ShopWnd() : life_(std::make_shared<ShopWnd*>(this)) {}
ShopWnd::~ShopWnd() { *life_ = nullptr; }

bool ShopWnd::OnOpen() {
    // The window object is reused, so the claim has to be reset at each opening.
    _Claimed = false;
    _Tab = _Wnd()->GetController("_Tab");
    // Cleared first: if the panel is missing this time, pointers from an earlier opening must not
    // remain.
    free_btn = nullptr;
    _FreeTitle = nullptr;
    if (auto ads = _Wnd()->GetChild("AdsBtn"); ads && ads->asCom()) {
        auto panel = ads->asCom();
        _FreeTitle = panel->GetChild("freeNumLab");
        if (_FreeTitle) _FreeTitle->SetText(std::to_string(ShopMgr::_FreeGetCoins()));
        MTextFormat(panel->GetChild("_DescLab"), "观看广告{0}获取免费硬币", "\n");
        if (auto btn = panel->GetChild("freeBtn")) free_btn = btn->asButton();
        if (free_btn) {
            _MText(free_btn, "免费[大]");
            std::weak_ptr<ShopWnd*> life = life_;
            free_btn->onClick().Add([life] {
                Msg::ShowVideo([life](bool watched) {
                    if (auto p = life.lock(); p && *p) (*p)->OnVideo(watched);
                });
            });
        }
    }
    return UIBase::OnOpen();
}

void ShopWnd::OnVideo(bool watched) {
    if (!watched) return;
    // Set once the video is watched, not when the coins land, so closing during the flight does
    // not bring up the second offer.
    _Claimed = true;
    // The label is a handle: when the shop has closed before the coins land,
    // setting it does nothing.
    std::weak_ptr<gui::GObject> label = _FreeTitle;
    int32_t coins = ShopMgr::_FreeGetCoins();
    Msg::PlayLoopBeizer(AppParam::offxy, _CoinBtnPos, [label, coins] {
        Msg::InComeCoins(coins, "商店免费看视频:" + std::to_string(coins));
        if (auto l = label.lock()) l->SetText(std::to_string(coins));
    }, _CoinIcon.get(), 1.6f, "");
}

bool ShopWnd::OnUpdate(int32_t tick) {
    // Asked again at each update, as a video can become ready or run out while the shop is open.
    if (_Exist() && free_btn) free_btn->SetEnabled(videoReady());
    return UIBase::OnUpdate(tick);
}

void ShopWnd::ChangeLge() { SetTitle("商店"); }

void ShopWnd::SelectTab(int32_t page) {
    // The controller is null before the first opening. With 3 pages, 0 to 2 are accepted.
    if (_Tab && page >= 0 && page < _Tab->pageCount()) _Tab->SetSelectedIndex(page);
}

bool ShopWnd::OnClose() {
    // The enabled state is the last answer of videoReady, so no new query is made here.
    if (!_Claimed && free_btn && free_btn->enabled()) Msg::Send(MsgID::OpenFreeCoins);
    return UIBase::OnClose();
}
