#pragma once
#include <memory>

#include "phone/ads/FullScreenAd.h"
#include "services/ads/IAds.h"

namespace ZqCommon {

// The primary network's interstitial. Opened, closed and failed to show all
// count as success, and so does a show that reports nothing for 63 frames.
class InterstitialAds : public IAds {
public:
    explicit InterstitialAds(std::vector<std::string> ids) : IAds(std::move(ids)) {}

    std::shared_ptr<phone::FullScreenAd> interstitial;
    // The show watchdog: 2000 when armed by a show, -1 when disarmed.
    int32_t _OpenTouchTime = 0;
    // Whole second of real time since start at which the loaded ad arrived; -1 none.
    int32_t _CanLookTime = -1;

    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    int32_t Update() override;
    void Show() override;

    bool IsLoaded();
    // The 3000 s expiry check, or (isHandle) an expiry at once.
    void CleanAds(bool isHandle);
    void SetNone();

private:
    void Load();
    void OnLoaded(std::shared_ptr<phone::FullScreenAd> ad);
    void OnShowEvent(const void* ad);
};

}  // namespace ZqCommon
