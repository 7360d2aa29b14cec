#pragma once
#include "services/ads/IAds.h"

namespace ZqCommon {

// The fallback network's rewarded video. The network loads videos by itself;
// this unit only follows its availability. A show that fails reports a
// failure, so the caller is never left waiting.
class IronSourceVideoAds : public IAds {
public:
    explicit IronSourceVideoAds(std::vector<std::string> ids) : IAds(std::move(ids)) {}

    // Whole second of game time since start at which the network reported a video; -1 none.
    int32_t _CanLookVideoTime = 0;
    bool _IsInitEvent = false;

    float RefashTime() const override { return 20; }
    void BeginLoad(bool onlyload) override;
    void Destroy() override;
    void Show() override;

private:
    void Load();
    void OnAvailable();
};

}  // namespace ZqCommon
