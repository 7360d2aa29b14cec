/*
 * Offers a tool and reports the choice after closing. SetValue selects a page of the "type"
 * controller for the requested kind; a click reads that page back, turns it into a close status
 * and closes through Record. OnClose sends the coin charge and the board command for that status,
 * so nothing is charged or used while the window is still open. The window must be opened before
 * SetValue, which works on the controls OnOpen finds.
 */
#include "games/mahjong/HnitWnd.h"

#include "framework/bus/Msg.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

using Mahjong::GlobalData;
using S = HnitWnd::HNIT_CLOSE_STATUS;

namespace {
// One value serves the coin check, the button text and the charge, which keeps them equal.
constexpr int32_t kPrice = 100;
}

HnitWnd::HnitWnd() : life_(std::make_shared<HnitWnd*>(this)) {}
HnitWnd::~HnitWnd() { *life_ = nullptr; }

// Page 0, the no-move page, counts as shuffle like page 1; any page above 2 counts as the boom.
S HnitWnd::BuyStatus(int32_t page) {
    return page <= 1 ? S::BUY_USE_SHUFFLE : page == 2 ? S::BUY_USE_HNIT : S::BUY_USE_BOOM;
}
S HnitWnd::VideoStatus(int32_t page) {
    return page <= 1 ? S::VIDEO_SHUFFLE : page == 2 ? S::VIDEO_HNIT : S::VIDEO_BOOM;
}

// The status has to be stored first, because OnClose reads it.
void HnitWnd::Record(S s) {
    _STATUS = s;
    Close();
}

bool HnitWnd::OnOpen() {
    auto wnd = _Wnd();
    _Tex1 = wnd->GetChild("_DescLab1");
    _Tex2 = wnd->GetChild("_DescLab2");
    _Tex3 = wnd->GetChild("_DescLab3");
    _CountTex = wnd->GetChild("_Count");
    _BuyUse = wnd->GetChild("_Buy");
    _Shuffle = wnd->GetChild("_Shuffle");
    _VideoBuy = wnd->GetChild("_VideoBuy");
    _Type = wnd->GetController("type");
    std::weak_ptr<HnitWnd*> life = life_;
    if (_BuyUse)
        _BuyUse->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            // Too few coins opens the shop and returns without Record, so the offer stays open and
            // nothing is charged. Exactly 100 coins is enough.
            if (Msg::GetCoins() < kPrice) {
                Msg::Send(MsgID::OpenShop);
                return;
            }
            (*p)->Record(BuyStatus((*p)->_Type ? (*p)->_Type->selectedIndex() : 0));
        });
    if (_Shuffle)
        _Shuffle->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Record(S::SHUFFLE);
        });
    if (_VideoBuy) {
        _VideoBuy->SetEnabled(Msg::HasVideo());
        _VideoBuy->onClick().Add([life] {
            // The result may arrive after the window is gone, so life is checked again inside. An
            // unwatched video records NONE: the window closes and no tool is given.
            Msg::ShowVideo([life](bool watched) {
                auto p = life.lock();
                if (!p || !*p) return;
                const int32_t page = (*p)->_Type ? (*p)->_Type->selectedIndex() : 0;
                (*p)->Record(watched ? VideoStatus(page) : S::NONE);
            });
        });
    }
    if (_BuyUse) _BuyUse->SetText(std::to_string(kPrice));
    UIGraphMgr::SetStarGraph(wnd);
    return UIBase::OnOpen();
}

bool HnitWnd::OnShow() {
    _STATUS = S::NONE;
    // Availability can change between two shows, so the state set in OnOpen isn't relied on.
    if (_VideoBuy) _VideoBuy->SetEnabled(Msg::HasVideo());
    return UIBase::OnShow();
}

// Kinds 1 to 3 use the page of the same number; kinds 0 and 4 share page 0 and differ in title.
// Both buttons are hidden first, so nothing remains from the last offer, and an unknown kind
// leaves them hidden.
void HnitWnd::SetValue(int32_t kind) {
    _Kind = kind;
    if (_Shuffle) _Shuffle->SetVisible(false);
    if (_VideoBuy) _VideoBuy->SetVisible(false);
    auto noMove = [this](const char* title) {
        if (_Type) _Type->SetSelectedIndex(0);
        if (_Tex1) _MText(_Tex1, "无可匹配麻将！");
        if (_Tex2) _MText(_Tex2, "洗牌麻将？");
        SetTitle(title);
        const int32_t stored = GlobalData::_ShuffleCount();
        if (_CountTex) _CountTex->SetText(std::to_string(stored));
        // A stored shuffle can be used directly; at 0 the video button takes its place. The two
        // are never shown together.
        if (stored != 0) {
            if (_Shuffle) _Shuffle->SetVisible(true);
        } else if (_VideoBuy) {
            _VideoBuy->SetVisible(true);
        }
    };
    auto buy = [this](int32_t page, const char* desc, const char* title) {
        if (_Type) _Type->SetSelectedIndex(page);
        if (_Tex3) _MText(_Tex3, desc);
        SetTitle(title);
        // Shows a fixed 0; the stored count isn't read for these kinds.
        if (_CountTex) _CountTex->SetText("0");
        if (_VideoBuy) _VideoBuy->SetVisible(true);
    };
    switch (kind) {
        case 0: noMove("洗牌！"); break;
        case 1: buy(1, "洗牌麻将？", "洗牌！"); break;
        case 2: buy(2, "显示可匹配麻将？", "提示！"); break;
        case 3: buy(3, "炸掉两张可匹配麻将？", "炸弹！"); break;
        case 4: noMove("继续？"); break;
        default: break;
    }
}

bool HnitWnd::OnClose() {
    // Copied and cleared first, so one choice is carried out once. Closing without a choice leaves
    // NONE and sends nothing.
    const S s = _STATUS;
    _STATUS = S::NONE;
    switch (s) {
        // The charge goes out before the tool command. Coin and video choices of one tool send the
        // same number, such as 1 for shuffle, and differ just in the charge; 0 is the stored
        // shuffle.
        case S::BUY_USE_SHUFFLE: Msg::Send(MsgID::UseCoin, kPrice); Msg::Send(MsgID::MahjongParams, 1); break;
        case S::VIDEO_SHUFFLE: Msg::Send(MsgID::MahjongParams, 1); break;
        case S::BUY_USE_HNIT: Msg::Send(MsgID::UseCoin, kPrice); Msg::Send(MsgID::MahjongParams, 2); break;
        case S::VIDEO_HNIT: Msg::Send(MsgID::MahjongParams, 2); break;
        case S::BUY_USE_BOOM: Msg::Send(MsgID::UseCoin, kPrice); Msg::Send(MsgID::MahjongParams, 3); break;
        case S::VIDEO_BOOM: Msg::Send(MsgID::MahjongParams, 3); break;
        case S::SHUFFLE: Msg::Send(MsgID::MahjongParams, 0); break;
        case S::NONE: break;
    }
    return UIBase::OnClose();
}

void HnitWnd::ChangeLge() {
    if (_Shuffle) _MText(_Shuffle, "洗牌！");
    if (_VideoBuy) _MText(_VideoBuy, "免费[大]");
}
