#pragma once
#include <memory>

#include "services/ads/InterstitialAds.h"
#include "services/ads/IronSourceInterstitialAds.h"

namespace ZqCommon {

// The interstitial placement: the primary network whenever it has an ad, the
// fallback network only while it has none.
class InterstitialMgr {
public:
    explicit InterstitialMgr(std::vector<std::string> ids) { InitAdmob(std::move(ids)); }

    std::unique_ptr<InterstitialAds> _AdmobAds;
    std::unique_ptr<IronSourceInterstitialAds> _IronSourceAds;

    void InitAdmob(std::vector<std::string> ids) { _AdmobAds = std::make_unique<InterstitialAds>(std::move(ids)); }
    void InitIronSource(std::vector<std::string> ids) {
        _IronSourceAds = std::make_unique<IronSourceInterstitialAds>(std::move(ids));
    }
    int32_t Update();
    bool IsLoaded();
    bool IsOnAdmobLoaded();
    void Show();
    void CleanAds() { _AdmobAds->CleanAds(true); }
};

}  // namespace ZqCommon
