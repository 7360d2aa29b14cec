/*
 * Polls a unit once per frame: it first turns SHOW or CLOSE into a result and NONE, then starts a
 * load if the countdown is below zero, so both can happen in one call.
 */
#include "services/ads/IAds.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace ZqCommon {

bool IAds::nonPersonalized = true;

int32_t IAds::Update() {
    int32_t result = -1;
    if (_Status == ADS_STATUS::SHOW) {
        _Status = ADS_STATUS::NONE;
        result = 1;
    } else if (_Status == ADS_STATUS::CLOSE) {
        _Status = ADS_STATUS::NONE;
        result = 0;
    }
    if (_LastTime < 0 && _Status == ADS_STATUS::NONE) {
        _LastTime = RefashTime();
        BeginLoad(true);
        // Set even when BeginLoad started nothing, so a banner with no ids rests in LOAD and is
        // not retried.
        _Status = ADS_STATUS::LOAD;
    }
    _LastTime -= engine::Time::deltaTime();
    return result;
}

phone::AdRequest IAds::CreateAdRequest() const {
    phone::AdRequest r;
    if (nonPersonalized) r.extras["npa"] = "1";
    return r;
}

const std::string* IAds::CurrentId() const {
    if (_IdIndex >= 0 && static_cast<size_t>(_IdIndex) < _IDs.size()) return &_IDs[static_cast<size_t>(_IdIndex)];
    engine::Log::Warning("ads: no ad unit id to load");
    return nullptr;
}

}  // namespace ZqCommon
