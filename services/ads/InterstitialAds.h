#pragma once
#include <memory>

#include "services/ads/FullScreenAds.h"

namespace ZqCommon {

// The primary network's interstitial. Opened, closed and failed to show all
// count as success, and so does a show that reports nothing for 63 frames.
class InterstitialAds : public FullScreenAds {
public:
    explicit InterstitialAds(std::vector<std::string> ids)
        : FullScreenAds(std::move(ids), phone::AdKind::Interstitial, "Interstitial") {}

    std::shared_ptr<phone::FullScreenAd> interstitial;
    // The show watchdog: 2000 when armed by a show, -1 when disarmed.
    int32_t _OpenTouchTime = 0;
    // Whole second of real time since start at which the loaded ad arrived; -1 none.
    int32_t _CanLookTime = -1;

    int32_t Update() override;
    void Show() override;

    bool IsLoaded();
    // The 3000 s expiry check, or (isHandle) an expiry at once.
    void CleanAds(bool isHandle);
    void SetNone();

private:
    void Load() override;
    void OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) override;
    void OnShowEvent(const void* ad);
};

}  // namespace ZqCommon
