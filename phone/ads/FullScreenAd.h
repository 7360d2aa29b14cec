#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "phone/ads/AdTypes.h"

namespace phone {

// A full-screen ad of the simulated primary network: an interstitial, a
// rewarded ad or a rewarded interstitial. Loaded by ad-unit id; every answer
// and event arrives on a later frame.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // ad is null when the load failed; error then says why.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;
    static void Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    explicit FullScreenAd(AdKind kind) : kind_(kind) {}
    AdKind kind() const { return kind_; }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;

    // An interstitial.
    void Show();
    // A rewarded kind: onReward runs when the ad has been watched to its end.
    void Show(std::function<void(const RewardItem&)> onReward);
    RewardItem GetRewardItem() const { return reward_; }
    // Forgets every subscription; a destroyed ad cannot be shown.
    void Destroy();
    bool destroyed() const { return destroyed_; }

private:
    void Deliver(AdEvent e);

    AdKind kind_;
    bool shown_ = false;
    bool destroyed_ = false;
    uint32_t generation_ = 0;
    std::function<void(const RewardItem&)> onReward_;
    RewardItem reward_;
};

}  // namespace phone
