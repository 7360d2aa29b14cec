/*
 * Declares a reward window whose buttons both lead to the overridden Close, which pays before the
 * base class closes.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui { class GButton; class GObject; }

namespace WaterSort {

// The bonus of every fifteenth won level: 100 coins, 200 after a video.
class WaterRewardWnd2 : public UIBase {
public:
    WaterRewardWnd2();
    ~WaterRewardWnd2() override;

    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "WaterRewardWnd2"; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    std::shared_ptr<gui::GButton> _LookAdsBtn, _ClaimBtn;
    std::shared_ptr<gui::GObject> _Title, _CoinLabel;
    // Set after a fully watched video; Close reads it to choose the amount.
    bool _IsLook = false;

    void OnLookAds();
    void OnClaim();
    void Close() override;
    void ChangeLge() override;
    bool OnUpdate(int32_t tick) override;

protected:
    bool OnOpen() override;

private:
    // Set by the first Close to block further ones, until OnOpen clears it.
    bool paying_ = false;
    // Holds this for callbacks, and null once destroyed.
    std::shared_ptr<WaterRewardWnd2*> life_;
};

}  // namespace WaterSort
