#pragma once
#include "services/ads/IAds.h"

namespace ZqCommon {

// The fallback network's interstitial; like the primary one, any show event
// or 63 silent frames count as success. No expiry.
class IronSourceInterstitialAds : public IAds {
public:
    explicit IronSourceInterstitialAds(std::vector<std::string> ids) : IAds(std::move(ids)) {}

    int32_t _OpenTouchTime = 0;
    bool isInitEvent = false;

    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    int32_t Update() override;
    void Show() override;
    // The network's own ready query, not the status.
    bool IsLoaded();

private:
    void Load();
    void OnShowEvent();
};

}  // namespace ZqCommon
