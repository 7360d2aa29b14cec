/*
 * Passes calls to one rewarded-interstitial unit and treats a positive load time as the sign that
 * an ad can be shown.
 */
#pragma once
#include <memory>

#include "services/ads/InterstitialVideoAds.h"

namespace ZqCommon {

// The rewarded-interstitial placement (primary network only).
class InterstitialVideoMgr {
public:
    explicit InterstitialVideoMgr(std::vector<std::string> ids) { InitAdmob(std::move(ids)); }

    std::unique_ptr<InterstitialVideoAds> _AdmobAds;

    void InitAdmob(std::vector<std::string> ids) { _AdmobAds = std::make_unique<InterstitialVideoAds>(std::move(ids)); }
    int32_t Update() { return _AdmobAds->Update(); }
    bool _CanLookVideo() const { return _AdmobAds->_CanLookVideoTime > 0; }
    bool IsLoaded() const { return _CanLookVideo(); }
    // Without a ready ad this returns silently and starts no show, so check IsLoaded first, as
    // OnShowInterVideo does.
    void Show() {
        if (_CanLookVideo()) _AdmobAds->Show();
    }
    void CleanAds() { _AdmobAds->CleanAds(true); }
};

}  // namespace ZqCommon
