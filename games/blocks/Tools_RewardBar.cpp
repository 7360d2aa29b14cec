/*
 * Turns scored points into fill on two progress bars and credits coins when a level fills. SetBar
 * feeds points to the _Steps model, which decides at once; the bars, label and flying coins catch
 * up through delayed tweens. Level and value are written to the player prefs on each change and
 * read back by the constructor. Delayed callbacks can outlast the object, so those that need it go
 * through life_, which the destructor clears.
 */
#include "games/blocks/Tools_RewardBar.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/effects/flycomNoLight.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GProgressBar.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace ELS_1010_TOOLS {

Tools_RewardBar::Tools_RewardBar(const std::shared_ptr<gui::GComponent>& wnd, ElsAddOneWnd& owner)
    : owner_(owner), life_(std::make_shared<Tools_RewardBar*>(this)) {
    if (auto b = wnd->GetChild("bar")) _CoinBar = b->asProgress();
    if (auto b = wnd->GetChild("bar2")) {
        _CoinBar2 = b->asProgress();
        if (auto c = b->asCom()) _Star = c->GetChild("star");
    }
    _CoinLab = wnd->GetChild("coinLab");
    _CoinImg = wnd->GetChild("coinImg");
    int32_t level = PlayerPrefsMgr::GetInt(kLevelKey, 0);
    int32_t value = PlayerPrefsMgr::GetInt(kValueKey, 0);
    // The level is tested first, so Max() is not asked about a level outside the table. A value
    // equal to Max() is refused too, since a full bar would already have paid.
    if (level != ElsRewardSteps::ClampLevel(level) || value < 0 || value >= ElsRewardSteps{level, 0}.Max()) {
        engine::Log::Warning("Blocks: stored reward bar " + std::to_string(level) + "/" + std::to_string(value) +
                             " is outside its levels; it starts empty at the first");
        level = 0;
        value = 0;
    }
    _CoinsNum = level;
    InitBar(level, value);
}

// Pending callbacks hold only a weak_ptr to life_, so after this their lock fails or they read
// null, and they return without touching the object.
Tools_RewardBar::~Tools_RewardBar() { *life_ = nullptr; }

void Tools_RewardBar::InitBar(int32_t level, int32_t value) {
    Coins_Num = ElsRewardSteps::ClampLevel(level);
    _Steps.level = Coins_Num;
    _Steps.value = value;
    SetBarMax(_Steps.Max());
    SetBarValue(value, 0.3f, 0);
    if (_CoinLab) _CoinLab->SetText(std::to_string(ElsRewardSteps::Coins[static_cast<size_t>(Coins_Num)]));
    PlayerPrefsMgr::SetInt(kLevelKey, Coins_Num);
    PlayerPrefsMgr::SetInt(kValueKey, value);
}

void Tools_RewardBar::SetBarMax(int32_t max) {
    if (_CoinBar) _CoinBar->SetMax(max);
    if (_CoinBar2) _CoinBar2->SetMax(max);
}

void Tools_RewardBar::SetBarValue(int32_t value, float seconds, float delay) {
    for (auto& bar : {_CoinBar, _CoinBar2}) {
        if (!bar) continue;
        std::weak_ptr<gui::GProgressBar> weak = bar;
        // Each callback keeps a weak pointer to its own bar, so a bar destroyed during the delay
        // is skipped and not kept alive.
        gui::GTween::DelayedCall(delay)->OnComplete([weak, value, seconds] {
            if (auto b = weak.lock()) b->TweenValue(value, seconds);
        });
    }
}

void Tools_RewardBar::SetBar(int32_t points, float delay) {
    const int32_t before = _Steps.level;
    _Steps.Add(points);
    // No level was filled, so only the value is animated and stored.
    if (_Steps.paid == 0) {
        SetBarValue(_Steps.value, 0.2f, delay);
        PlayerPrefsMgr::SetInt(kValueKey, _Steps.value);
        return;
    }
    const int32_t reward = _Steps.paid;
    // Credited now, so leaving the game during the flight loses nothing.
    Msg::InComeCoins(reward, "1010玩法:进度条奖励:" + std::to_string(reward));
    // The bars first run to the end of the level held before Add, because _Steps has already moved
    // on. That takes 0.2 s; the switch below waits 0.25 s, so the full bar is seen before its
    // scale changes.
    SetBarValue(ElsRewardSteps{before, 0}.Max(), 0.2f, delay);
    FlyCoins(reward, delay);
    std::weak_ptr<Tools_RewardBar*> life = life_;
    Coins_Num = _Steps.level;
    PlayerPrefsMgr::SetInt(kLevelKey, Coins_Num);
    PlayerPrefsMgr::SetInt(kValueKey, 0);
    // The next level shows once the full bar was seen; points that came
    // meanwhile are already in the model and shown with it.
    gui::GTween::DelayedCall(delay + 0.25f)->OnComplete([life] {
        auto p = life.lock();
        if (!p || !*p) return;
        Tools_RewardBar* self = *p;
        self->SetBarMax(self->_Steps.Max());
        self->SetBarValue(self->_Steps.value, 0.3f, 0);
        if (self->_CoinLab)
            self->_CoinLab->SetText(std::to_string(ElsRewardSteps::Coins[static_cast<size_t>(self->_Steps.level)]));
    });
}

void Tools_RewardBar::FlyCoins(int32_t reward, float delay) {
    if (!_CoinImg) return;
    const Vector2 start = _CoinImg->LocalToGlobal({_CoinImg->width() / 2, _CoinImg->height() / 2});
    const Vector2 end = owner_._CoinBtnPos;
    std::weak_ptr<Tools_RewardBar*> life = life_;
    for (int32_t i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // Coins start 0.3 s apart: with a delay of 0.5 they leave at 0.5, 0.8 and 1.1 s.
        gui::GTween::DelayedCall(delay + 0.3f * static_cast<float>(i))->OnComplete([life, start, end, last, reward] {
            auto p = life.lock();
            if (!p || !*p) return;
            auto* fly = dynamic_cast<flycomNoLight*>(PoolsMgr::Get(PoolType::flycomNoLight));
            if (!fly) return;
            fly->SetValue(start, end, 0.01f, [life, last, reward] {
                // The window may have closed while the coin flew.
                auto q = life.lock();
                if (!q || !*q) return;
                (*q)->owner_.PulseCoinIcon();
                Msg::Send(MsgID::SetVibrator, 15, 170);
                Msg::PlaySound("通用金币");
                // AddShow carries the whole reward, so it goes out with the last coin only; sent
                // by each of the three, it would announce the amount three times.
                if (last) Msg::Send(MsgID::AddShow, reward);
            });
        });
    }
}

Vector2 Tools_RewardBar::_StarPos() const {
    if (!_Star) return {0, 0};
    return _Star->LocalToGlobal({_Star->width() / 2, _Star->height() / 2});
}

}  // namespace ELS_1010_TOOLS
