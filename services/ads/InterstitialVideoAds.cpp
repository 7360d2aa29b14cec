#include "services/ads/InterstitialVideoAds.h"

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/NotImplementedException.h"

namespace ZqCommon {

void InterstitialVideoAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void InterstitialVideoAds::Load() {
    const std::string* id = CurrentId();
    if (!id || id->empty()) return;
    rewardedAd.reset();
    phone::FullScreenAd::Load(phone::AdKind::RewardedInterstitial, *id, CreateAdRequest(),
                              Guarded([this](std::shared_ptr<phone::FullScreenAd> ad, const std::string&) {
                                  if (!ad) {
                                      ++_IdIndex;
                                      if (static_cast<size_t>(_IdIndex) < _IDs.size()) Load();
                                      else _Status = ADS_STATUS::NONE;
                                      return;
                                  }
                                  OnLoaded(std::move(ad));
                              }));
}

void InterstitialVideoAds::OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) {
    rewardedAd = ad;
    _Status = ADS_STATUS::DONE;
    _CanLookVideoTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    const void* key = ad.get();
    ad->OnAdFullScreenContentOpened = Guarded([this, key] {
        if (!IsShowing(key)) return;
        _Status = ADS_STATUS::NONE;
        _CanLookVideoTime = -1;
    });
    ad->OnAdFullScreenContentClosed = Guarded([this, key] {
        if (TakeResult(key)) _Status = ADS_STATUS::CLOSE;
    });
    ad->OnAdFullScreenContentFailed = Guarded([this, key](const std::string&) {
        if (!IsShowing(key)) return;
        _CanLookVideoTime = -1;
        _Status = TakeResult(key) ? ADS_STATUS::CLOSE : ADS_STATUS::NONE;
    });
    ad->OnAdImpressionRecorded = [] {};
}

void InterstitialVideoAds::Destroy() { throw NotImplementedException(); }

int32_t InterstitialVideoAds::Update() {
    CleanAds(false);
    return IAds::Update();
}

void InterstitialVideoAds::Show() {
    if (!rewardedAd) return;
    const void* key = rewardedAd.get();
    BeginShowResult(key);
    rewardedAd->Show(Guarded([this, key](const phone::RewardItem&) {
        if (TakeResult(key)) _Status = ADS_STATUS::SHOW;
    }));
    (void)rewardedAd->GetRewardItem();
}

void InterstitialVideoAds::CleanAds(bool isHandle) {
    if (!isHandle) {
        if (_Status != ADS_STATUS::DONE || _CanLookVideoTime == -1) return;
        if (engine::Time::realtimeSinceStartup() - _CanLookVideoTime <= 3000) return;
    }
    _Status = ADS_STATUS::NONE;
    _CanLookVideoTime = -1;
    Msg::UmengLog("CleanAds", "InterstitialVideoAds");
}

void InterstitialVideoAds::SetNone() {
    _Status = ADS_STATUS::NONE;
    _CanLookVideoTime = -1;
}

}  // namespace ZqCommon
