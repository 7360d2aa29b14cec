#include "services/ads/VideoAds.h"

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/NotImplementedException.h"

namespace ZqCommon {

void VideoAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void VideoAds::Load() {
    const std::string* id = CurrentId();
    if (!id) {
        _Status = ADS_STATUS::NONE;
        return;
    }
    phone::FullScreenAd::Load(phone::AdKind::Rewarded, *id, CreateAdRequest(),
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

void VideoAds::OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) {
    rewardedAd = ad;
    _Status = ADS_STATUS::DONE;
    _CanLookVideoTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    const void* key = ad.get();
    ad->OnAdFullScreenContentOpened = Guarded([this, key] {
        if (!IsShowing(key)) return;
        _Status = ADS_STATUS::NONE;
        _CanLookVideoTime = -1;
    });
    // Closed before its impression: the caller hears false rather than nothing,
    // which would leave its callback pending for the rest of the run.
    ad->OnAdFullScreenContentClosed = Guarded([this, key] {
        if (TakeResult(key)) _Status = ADS_STATUS::CLOSE;
    });
    ad->OnAdFullScreenContentFailed = Guarded([this, key](const std::string&) {
        if (!IsShowing(key)) return;
        _CanLookVideoTime = -1;
        _Status = TakeResult(key) ? ADS_STATUS::CLOSE : ADS_STATUS::NONE;
    });
    ad->OnAdImpressionRecorded = Guarded([this, key] {
        if (TakeResult(key)) _Status = ADS_STATUS::SHOW;
    });
    ad->OnAdClicked = [] {};
}

void VideoAds::Destroy() { throw NotImplementedException(); }

int32_t VideoAds::Update() {
    CleanAds(false);
    return IAds::Update();
}

void VideoAds::Show() {
    if (!rewardedAd) return;
    const void* key = rewardedAd.get();
    BeginShowResult(key);
    rewardedAd->Show(Guarded([this, key](const phone::RewardItem&) {
        if (TakeResult(key)) _Status = ADS_STATUS::SHOW;
    }));
}

void VideoAds::CleanAds(bool isHandle) {
    if (!isHandle) {
        if (_Status != ADS_STATUS::DONE || _CanLookVideoTime == -1) return;
        if (engine::Time::realtimeSinceStartup() - _CanLookVideoTime <= 3000) return;
    }
    _Status = ADS_STATUS::NONE;
    _CanLookVideoTime = -1;
    Msg::UmengLog("CleanAds", "VideoAds");
}

void VideoAds::SetNone() {
    _Status = ADS_STATUS::NONE;
    _CanLookVideoTime = -1;
}

}  // namespace ZqCommon
