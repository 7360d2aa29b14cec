/*
 * Picks between two rewarded-video units, preferring the primary one whenever its load time is
 * positive.
 */
#include "services/ads/VideoMgr.h"

namespace ZqCommon {

int32_t VideoMgr::Update() {
    int32_t r = _AdmobAds->Update();
    if (r != -1) return r;
    return _IronSource ? _IronSource->Update() : -1;
}

// Callers test for a value above 0; both 0 and -1 mean nothing to show.
int32_t VideoMgr::_CanLookVideoTime() const {
    if (_AdmobAds->_CanLookVideoTime > 0) return _AdmobAds->_CanLookVideoTime;
    if (_IronSource) return _IronSource->_CanLookVideoTime;
    return _AdmobAds->_CanLookVideoTime;
}

void VideoMgr::Show() {
    if (_AdmobAds->_CanLookVideoTime > 0) _AdmobAds->Show();
    else if (_IronSource && _IronSource->_CanLookVideoTime > 0) _IronSource->Show();
}

}  // namespace ZqCommon
