#pragma once
#include "services/ads/FullScreenAds.h"

namespace ZqCommon {

// The primary network's rewarded video: a success once its impression is
// recorded or its reward earned; closing it reports nothing.
// A show that fails reports a failure, so the caller is never left waiting.
class VideoAds : public RewardedAds {
public:
    explicit VideoAds(std::vector<std::string> ids)
        : RewardedAds(std::move(ids), phone::AdKind::Rewarded, "VideoAds", true) {}

private:
    void Load() override;
};

}  // namespace ZqCommon
