/*
 * Loads the current id's ad and reads its reward item after a show.
 */
#include "services/ads/InterstitialVideoAds.h"

namespace ZqCommon {

void InterstitialVideoAds::Load() {
    const std::string* id = CurrentId();
    // Leaving here keeps the held ad and the status as they were.
    if (!id || id->empty()) return;
    rewardedAd.reset();
    LoadId(*id);
}

void InterstitialVideoAds::AfterShow() {
    if (rewardedAd) (void)rewardedAd->GetRewardItem();
}

}  // namespace ZqCommon
