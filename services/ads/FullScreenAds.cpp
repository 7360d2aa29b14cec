/*
 * Takes full-screen ads from load through show to a single result. The answer to LoadId either
 * moves on to the next id through the virtual Load or hands the ad to OnLoaded, which for rewarded
 * units wires the ad's events and marks the unit DONE. Show then arms the result for that ad, and
 * the first event to win TakeResult sets SHOW or CLOSE for IAds::Update to report.
 */
#include "services/ads/FullScreenAds.h"

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/NotImplementedException.h"

namespace ZqCommon {

void FullScreenAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void FullScreenAds::Destroy() { throw NotImplementedException(); }

void FullScreenAds::LoadId(const std::string& id) {
    phone::FullScreenAd::Load(kind_, id, CreateAdRequest(),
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

bool FullScreenAds::Expire(bool isHandle, int32_t& loadedAt) {
    if (!isHandle) {
        if (_Status != ADS_STATUS::DONE || loadedAt == -1) return false;
        // In rewarded units loadedAt is a truncated whole second: an ad that came at 100.9 counts
        // from 100, is kept at 3100 and dropped at 3100.5.
        if (engine::Time::realtimeSinceStartup() - loadedAt <= 3000) return false;
    }
    _Status = ADS_STATUS::NONE;
    loadedAt = -1;
    Msg::UmengLog("CleanAds", cleanName_);
    return true;
}

void RewardedAds::OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) {
    rewardedAd = ad;
    _Status = ADS_STATUS::DONE;
    _CanLookVideoTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    // The callbacks hold the bare address, used only for comparison, because a shared_ptr captured
    // in the ad's own handlers would make the ad own itself.
    const void* key = ad.get();
    ad->OnAdFullScreenContentOpened = Guarded([this, key] {
        if (!IsShowing(key)) return;
        // No result is taken here, so the later reward or close can still give it; leaving DONE
        // also keeps the timed expiry away from an ad on screen.
        _Status = ADS_STATUS::NONE;
        _CanLookVideoTime = -1;
    });
    // Closed before its success: the caller hears false rather than nothing,
    // which would leave its callback pending for the rest of the run.
    ad->OnAdFullScreenContentClosed = Guarded([this, key] {
        if (TakeResult(key)) _Status = ADS_STATUS::CLOSE;
    });
    ad->OnAdFullScreenContentFailed = Guarded([this, key](const std::string&) {
        if (!IsShowing(key)) return;
        _CanLookVideoTime = -1;
        _Status = TakeResult(key) ? ADS_STATUS::CLOSE : ADS_STATUS::NONE;
    });
    if (impressionPays_) {
        ad->OnAdImpressionRecorded = Guarded([this, key] {
            if (TakeResult(key)) _Status = ADS_STATUS::SHOW;
        });
        ad->OnAdClicked = [] {};
    } else {
        ad->OnAdImpressionRecorded = [] {};
    }
}

int32_t RewardedAds::Update() {
    // Runs first so that an ad dropped here can be followed by a new load in the same update.
    CleanAds(false);
    return IAds::Update();
}

void RewardedAds::Show() {
    if (!rewardedAd) return;
    const void* key = rewardedAd.get();
    BeginShowResult(key);
    rewardedAd->Show(Guarded([this, key](const phone::RewardItem&) {
        if (TakeResult(key)) _Status = ADS_STATUS::SHOW;
    }));
    AfterShow();
}

void RewardedAds::SetNone() {
    _Status = ADS_STATUS::NONE;
    _CanLookVideoTime = -1;
}

}  // namespace ZqCommon
