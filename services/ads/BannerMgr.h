#pragma once
#include <memory>

#include "services/ads/BannerAds.h"
#include "services/ads/IronSourceBannerAds.h"

namespace ZqCommon {

// One banner placement: the primary banner, and at the bottom a fallback
// banner that is on screen whenever the primary one is not loaded.
class BannerMgr {
public:
    BannerMgr(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids, bool wanted);

    std::unique_ptr<BannerAds> _AdmobAds;
    std::unique_ptr<IronSourceBannerAds> _IronSourceAds;

    void InitAdmob(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids, bool wanted);
    void InitIronSource(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids, bool wanted);
    void Update();
    void HideAds();
    void BeginLoad();
    void SetPos(phone::AdPosition position);
};

}  // namespace ZqCommon
