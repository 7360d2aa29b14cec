/*
 * Loads the current id's rewarded video, or resets the status to NONE when there is no id.
 */
#include "services/ads/VideoAds.h"

namespace ZqCommon {

void VideoAds::Load() {
    const std::string* id = CurrentId();
    if (!id) {
        _Status = ADS_STATUS::NONE;
        return;
    }
    LoadId(*id);
}

}  // namespace ZqCommon
