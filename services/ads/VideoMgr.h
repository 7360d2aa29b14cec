#pragma once
#include <memory>

#include "services/ads/IronSourceVideoAds.h"
#include "services/ads/VideoAds.h"

namespace ZqCommon {

// A rewarded-video placement: the primary network whenever it has a video,
// else the fallback network's.
class VideoMgr {
public:
    explicit VideoMgr(std::vector<std::string> ids) { InitAdmob(std::move(ids)); }

    std::unique_ptr<VideoAds> _AdmobAds;
    std::unique_ptr<IronSourceVideoAds> _IronSource;

    void InitAdmob(std::vector<std::string> ids) { _AdmobAds = std::make_unique<VideoAds>(std::move(ids)); }
    void InitIronSource() { _IronSource = std::make_unique<IronSourceVideoAds>(std::vector<std::string>{}); }
    int32_t Update();
    int32_t _CanLookVideoTime() const;
    void Show();
    void CleanAds() { _AdmobAds->CleanAds(true); }
};

}  // namespace ZqCommon
