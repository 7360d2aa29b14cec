#pragma once
#include "services/ads/IAds.h"

namespace ZqCommon {

// The fallback network's banner: always its standard banner at the bottom.
// The id list only gates the load.
class IronSourceBannerAds : public IAds {
public:
    IronSourceBannerAds(phone::AdPosition position, phone::AdSize size, bool wanted, std::vector<std::string> ids);

    phone::AdPosition _Pos;
    phone::AdSize _AdSize;
    bool _IsInitEvent = false;

    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    void Hide() override;
    void Show() override;
    // Hide or display without changing whether the banner is wanted; only while wanted.
    void OnlyHide();
    void OnlyShow();
    void SetPos(phone::AdPosition) {}

private:
    void Load();
};

}  // namespace ZqCommon
