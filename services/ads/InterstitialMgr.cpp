/*
 * Offers one interstitial from two networks, asking the primary first in each call and the
 * fallback only if it has been set up.
 */
#include "services/ads/InterstitialMgr.h"

namespace ZqCommon {

int32_t InterstitialMgr::Update() {
    // A primary result returns at once, so the fallback unit is not updated in that frame.
    int32_t r = _AdmobAds->Update();
    if (r != -1) return r;
    return _IronSourceAds ? _IronSourceAds->Update() : -1;
}

bool InterstitialMgr::IsLoaded() {
    _AdmobAds->CleanAds(false);
    if (_AdmobAds->_Status == ADS_STATUS::DONE) return true;
    return _IronSourceAds && _IronSourceAds->IsLoaded();
}

bool InterstitialMgr::IsOnAdmobLoaded() {
    _AdmobAds->CleanAds(false);
    return _AdmobAds->_Status == ADS_STATUS::DONE;
}

void InterstitialMgr::Show() {
    _AdmobAds->CleanAds(false);
    if (_AdmobAds->_Status == ADS_STATUS::DONE) _AdmobAds->Show();
    else if (_IronSourceAds && _IronSourceAds->IsLoaded()) _IronSourceAds->Show();
}

}  // namespace ZqCommon
