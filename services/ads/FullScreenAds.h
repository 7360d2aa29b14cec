#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "phone/ads/FullScreenAd.h"
#include "services/ads/IAds.h"

namespace ZqCommon {

// What the primary network's full-screen units (interstitial, rewarded video,
// rewarded interstitial) do alike: the start of a load, the walk through the
// unit ids while loads fail, and the expiry of an ad left unshown.
class FullScreenAds : public IAds {
public:
    void BeginLoad(bool onlyload) override;
    void Destroy() override;

protected:
    // cleanName names the unit in the "CleanAds" analytics event.
    FullScreenAds(std::vector<std::string> ids, phone::AdKind kind, std::string cleanName)
        : IAds(std::move(ids)), kind_(kind), cleanName_(std::move(cleanName)) {}

    // Loads the current id (each unit decides what comes first).
    virtual void Load() = 0;
    virtual void OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) = 0;

    // Asks the network for `id`; a failed load goes on with the next id, and
    // past the last one the unit is idle.
    void LoadId(const std::string& id);
    // A loaded ad older than 3000 s (or, with isHandle, at once) is dropped:
    // the unit is idle, `loadedAt` is -1 and the event is logged. True when dropped.
    bool Expire(bool isHandle, int32_t& loadedAt);

private:
    phone::AdKind kind_;
    std::string cleanName_;
};

// The two rewarded units: one ad, a result per show, the load time for the expiry.
class RewardedAds : public FullScreenAds {
public:
    std::shared_ptr<phone::FullScreenAd> rewardedAd;
    // Whole second of real time since start at which the loaded ad arrived; -1 none.
    int32_t _CanLookVideoTime = 0;

    float RefashTime() const override { return 20; }
    int32_t Update() override;
    void Show() override;

    void CleanAds(bool isHandle) { Expire(isHandle, _CanLookVideoTime); }
    void SetNone();

protected:
    // impressionPays: a recorded impression already counts as the success.
    RewardedAds(std::vector<std::string> ids, phone::AdKind kind, std::string cleanName, bool impressionPays)
        : FullScreenAds(std::move(ids), kind, std::move(cleanName)), impressionPays_(impressionPays) {}

    void OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) override;
    // Runs right after a show has been asked for.
    virtual void AfterShow() {}

private:
    bool impressionPays_;
};

}  // namespace ZqCommon
