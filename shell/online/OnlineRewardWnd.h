#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui { class GButton; }

// The online gift: 100 coins, doubled by a video. Any close pays the gift.
class OnlineRewardWnd : public UIBase {
public:
    OnlineRewardWnd();
    ~OnlineRewardWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "OnlineRewardWnd"; }

    int32_t _ClaimCoin = 100;
    int32_t isDoubleNum = 1;
    std::shared_ptr<gui::GButton> _LookAdsBtn;

    void ChangeLge() override;
    // Flies the coins to the coin button and closes once they land.
    void Close() override;

protected:
    bool OnOpen() override;

private:
    void OnVideo(bool watched);
    bool paying_ = false;
    std::shared_ptr<OnlineRewardWnd*> life_;
};
