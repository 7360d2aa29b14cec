/*
 * Follows the fallback network's rewarded-video events and keeps a status and a time that tell
 * callers whether a video can be shown. BeginLoad only installs handlers, once; no request is
 * sent. After Show, the reward event yields success and a failed show yields failure, while
 * closing changes nothing.
 */
#include "services/ads/IronSourceVideoAds.h"

#include "engine/Time.h"
#include "framework/bus/NotImplementedException.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/FallbackAdNetwork.h"

namespace ZqCommon {

void IronSourceVideoAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void IronSourceVideoAds::Load() {
    if (_IsInitEvent) return;
    auto& agent = phone::FallbackAdNetwork::Agent();
    agent.RewardedVideoOnAdOpened = Guarded([this] {
        if (!IsShowing(this)) return;
        // The opened video is used up, so the time is cleared at once and it is no longer offered.
        _Status = ADS_STATUS::NONE;
        _CanLookVideoTime = -1;
    });
    agent.RewardedVideoOnAdClosed = [] {};
    agent.RewardedVideoOnAdAvailable = Guarded([this] { OnAvailable(); });
    agent.RewardedVideoOnAdUnavailable = Guarded([this] {
        // With the empty id list VideoMgr passes, the first report already gives 1 >= 0 and the
        // status goes to NONE.
        ++_IdIndex;
        if (static_cast<size_t>(_IdIndex) >= _IDs.size()) _Status = ADS_STATUS::NONE;
    });
    agent.RewardedVideoOnAdShowFailed = Guarded([this](const std::string&) {
        if (!IsShowing(this)) return;
        _CanLookVideoTime = -1;
        _Status = TakeResult(this) ? ADS_STATUS::CLOSE : ADS_STATUS::NONE;
    });
    agent.RewardedVideoOnAdRewarded = Guarded([this] {
        if (TakeResult(this)) _Status = ADS_STATUS::SHOW;
    });
    _IsInitEvent = true;
    // A video the network found before this unit listened still counts; it is
    // reported on a later frame, as the network's own events are.
    if (agent.IsRewardedVideoAvailable())
        phone::AdSimulator::Get().Schedule(0, Guarded([this] {
            // Asked again because the video may have gone between scheduling and this run.
            if (phone::FallbackAdNetwork::Agent().IsRewardedVideoAvailable()) OnAvailable();
        }));
}

void IronSourceVideoAds::OnAvailable() {
    _Status = ADS_STATUS::DONE;
    _CanLookVideoTime = static_cast<int32_t>(engine::Time::time());
}

void IronSourceVideoAds::Destroy() { throw NotImplementedException(); }

void IronSourceVideoAds::Show() {
    BeginShowResult(this);
    phone::FallbackAdNetwork::Agent().ShowRewardedVideo();
}

}  // namespace ZqCommon
