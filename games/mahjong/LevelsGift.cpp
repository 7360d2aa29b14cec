/*
 * Pays a level gift while its window closes. Both buttons set _IsDouble and call Close, which
 * starts the coin flight instead of closing. When the flight ends, its callback pays, marks the
 * level's gift and calls the base Close, which leads to OnClose and the caller's callback. The
 * paying_ flag holds from the first Close until the next show.
 */
#include "games/mahjong/LevelsGift.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GameLevels.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GProgressBar.h"

namespace {
std::shared_ptr<gui::GObject> reward(const std::shared_ptr<gui::GComponent>& w, const char* name) {
    auto r = w && w->GetChild("_Reward") ? w->GetChild("_Reward")->asCom() : nullptr;
    return r ? r->GetChild(name) : nullptr;
}
}  // namespace

LevelsGift::LevelsGift() : life_(std::make_shared<LevelsGift*>(this)) {}
LevelsGift::~LevelsGift() { *life_ = nullptr; }

bool LevelsGift::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<LevelsGift*> life = life_;
    if (auto b = wnd->GetChild("_LookAdsBtn")) {
        b->SetEnabled(Msg::HasVideo());
        b->onClick().Add([life] {
            // A video that wasn't watched to the end still closes the window and pays the single
            // gift.
            Msg::ShowVideo([life](bool watched) {
                auto p = life.lock();
                if (!p || !*p) return;
                (*p)->_IsDouble = watched;
                (*p)->Close();
            });
        });
    }
    if (auto b = wnd->GetChild("_Claim"))
        b->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            (*p)->_IsDouble = false;
            (*p)->Close();
        });
    if (auto r = wnd->GetChild("_Reward")) UIGraphMgr::SetStarGraph(r->asCom());
    return UIBase::OnOpen();
}

bool LevelsGift::OnShow() {
    // Without this reset the next gift's Close would return at once and the window would stay
    // open.
    paying_ = false;
    Msg::PlaySound("通用礼包奖励1");
    return UIBase::OnShow();
}

void LevelsGift::SetValue(int32_t level, const MsgCallback& cb) {
    // Kept until OnClose, which runs it once.
    _Cbv = cb;
    _Level = level;
    auto wnd = _Wnd();
    if (auto b = reward(wnd, "_Bar"))
        if (auto bar = b->asProgress()) {
            bar->SetMax(20);
            bar->SetValue(20);
            if (auto t = bar->asCom() ? bar->asCom()->GetChild("title") : nullptr) t->SetVisible(false);
        }
    if (auto t = reward(wnd, "_Lv")) t->SetText("Lv." + std::to_string(level));
}

void LevelsGift::Close() {
    // A second click during the flight stops here, so the gift isn't paid twice.
    if (!_Exist() || paying_) return;
    paying_ = true;
    DisTouch();
    std::weak_ptr<LevelsGift*> life = life_;
    // Amount and level are copied into the callback, so the payment doesn't need the window to be
    // alive. With _GiftCount 100 and a watched video, coins is 200.
    const int32_t coins = _IsDouble ? 2 * _GiftCount : _GiftCount;
    const bool twice = _IsDouble;
    const int32_t level = _Level;
    Msg::PlayLoopBeizer(AppParam::offxy, _CoinBtnPos, [life, coins, twice, level] {
        Msg::Send(MsgID::InCome, coins);
        Msg::UmengLog("InCome", std::string("免费礼物") + (twice ? "x2" : "x1"));
        // Claimed with the payment, so a second look at the page never pays again.
        GameLevels::SetLiBao(level);
        // Calls the base version on purpose: this class's Close would return early because paying_
        // is set.
        if (auto p = life.lock(); p && *p) (*p)->UIBase::Close();
    }, _CoinIcon.get(), 1.6f, "");
}

bool LevelsGift::OnClose() {
    _IsDouble = false;
    GameLevels::SetLiBao(_Level);
    // Taken out of the field before the call, so a new callback set from inside cb isn't wiped
    // afterwards and a second close can't repeat this one.
    MsgCallback cb = std::move(_Cbv);
    _Cbv = nullptr;
    if (cb) cb();
    return UIBase::OnClose();
}

void LevelsGift::ChangeLge() {
    auto wnd = _Wnd();
    if (!wnd) return;
    if (auto o = wnd->GetChild("_LookAdsBtn")) MTextFormat(o, "领取 x{0}", 2);
    if (auto o = wnd->GetChild("_Claim")) _MText(o, "领取");
    if (auto o = wnd->GetChild("_Title")) _MText(o, "关卡奖励！");
    if (auto o = reward(wnd, "_Coins")) MTextFormat(o, "获得{0}金币", _GiftCount);
}
