#pragma once
#include <cstdint>

namespace ZqCommon {

// The state of one ad unit; see IAds.
enum class ADS_STATUS : int32_t {
    NONE = 0,    // idle: no ad held, no load under way (also while a rewarded ad is on screen)
    LOAD = 1,    // a load was started and has not answered
    DONE = 2,    // an ad is loaded and may be shown (banners: loaded and placed)
    SHOW = 3,    // a show ended in success; the next update reports 1
    CLOSE = 4,   // a show ended without success; the next update reports 0
};

}  // namespace ZqCommon
