/*
 * Runs the two banners of a placement side by side and chooses in each Update which may be seen,
 * from the primary one's status. The constructor creates the primary banner, so it is used without
 * a null check, while the fallback exists only after InitIronSource for the bottom position and is
 * checked before use.
 */
#include "services/ads/BannerMgr.h"

namespace ZqCommon {

BannerMgr::BannerMgr(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids, bool wanted) {
    InitAdmob(position, size, std::move(ids), wanted);
}

void BannerMgr::InitAdmob(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids, bool wanted) {
    _AdmobAds = std::make_unique<BannerAds>(position, size, wanted, std::move(ids));
}

void BannerMgr::InitIronSource(phone::AdPosition position, phone::AdSize size, std::vector<std::string> ids,
                               bool wanted) {
    if (position != phone::AdPosition::Bottom) return;
    _IronSourceAds = std::make_unique<IronSourceBannerAds>(phone::AdPosition::Bottom, size, wanted, std::move(ids));
}

void BannerMgr::Update() {
    _AdmobAds->Update();
    if (!_IronSourceAds) return;
    _IronSourceAds->Update();
    // DONE means loaded, not visible: a loaded primary banner that was hidden still keeps the
    // fallback off the screen.
    if (_AdmobAds->_Status == ADS_STATUS::DONE) _IronSourceAds->OnlyHide();
    else _IronSourceAds->OnlyShow();
}

void BannerMgr::HideAds() {
    _AdmobAds->Hide();
    if (_IronSourceAds) _IronSourceAds->Hide();
}

void BannerMgr::BeginLoad() {
    _AdmobAds->BeginLoad(false);
    if (_IronSourceAds) _IronSourceAds->BeginLoad(false);
}

void BannerMgr::SetPos(phone::AdPosition position) { _AdmobAds->SetPos(position); }

}  // namespace ZqCommon
