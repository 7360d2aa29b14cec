#pragma once
#include <memory>

#include "phone/ads/FullScreenAd.h"
#include "services/ads/IAds.h"

namespace ZqCommon {

// The primary network's rewarded video: a success once its impression is
// recorded or its reward earned; closing it reports nothing.
// A show that fails reports a failure, so the caller is never left waiting.
class VideoAds : public IAds {
public:
    explicit VideoAds(std::vector<std::string> ids) : IAds(std::move(ids)) {}

    std::shared_ptr<phone::FullScreenAd> rewardedAd;
    // Whole second of real time since start at which the loaded ad arrived; -1 none.
    int32_t _CanLookVideoTime = 0;

    float RefashTime() const override { return 20; }
    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    int32_t Update() override;
    void Show() override;

    void CleanAds(bool isHandle);
    void SetNone();

private:
    void Load();
    void OnLoaded(std::shared_ptr<phone::FullScreenAd> ad);
};

}  // namespace ZqCommon
