#pragma once
#include <memory>

#include "phone/ads/BannerView.h"
#include "services/ads/IAds.h"

namespace ZqCommon {

// A banner of the primary network: loaded once, then only shown and hidden.
class BannerAds : public IAds {
public:
    BannerAds(phone::AdPosition position, phone::AdSize size, bool wanted, std::vector<std::string> ids);
    ~BannerAds() override;

    std::unique_ptr<phone::BannerView> bannerView;
    phone::AdPosition _Pos;
    phone::AdSize _AdSize;

    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    void Hide() override;
    void Show() override;
    // Applied at the next Show.
    void SetPos(phone::AdPosition position) { _Pos = position; }

private:
    void Load();
};

}  // namespace ZqCommon
