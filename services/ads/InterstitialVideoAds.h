#pragma once
#include "services/ads/FullScreenAds.h"

namespace ZqCommon {

// The primary network's rewarded interstitial: a success once the reward is
// earned, a failure when it closes without it.
// A show that fails reports a failure, so the caller is never left waiting.
class InterstitialVideoAds : public RewardedAds {
public:
    explicit InterstitialVideoAds(std::vector<std::string> ids)
        : RewardedAds(std::move(ids), phone::AdKind::RewardedInterstitial, "InterstitialVideoAds", false) {}

private:
    void Load() override;
    void AfterShow() override;
};

}  // namespace ZqCommon
