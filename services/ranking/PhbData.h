#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ranking/IPhbUserData.h"
#include "services/ranking/PhbTypes.h"

// One page kind of one board (top scores for a period), refreshed on a timer.
class PhbData {
public:
    using Callback = std::function<bool(PHB_TIME_SPAN, IPhbUserData*, const std::vector<IPhbUserData*>&)>;
    virtual ~PhbData() = default;

    std::string _PHBID;
    PHB_START _StartType = PHB_START::TopScores;
    PHB_TIME_SPAN _TimeSpanType = PHB_TIME_SPAN::AllTime;
    int32_t _Time = 0;  // ms of ticks until the next request
    std::unique_ptr<IPhbUserData> _MyData;
    std::vector<std::unique_ptr<IPhbUserData>> _Datas;
    // Answers false to be removed.
    Callback _Cb;

    virtual void RequestData() = 0;
    void RequestNow();
    void ResetTime() { _Time = 60000; }
    // Counts the timer down and requests when it runs out.
    void OnUpdate(int32_t tick);
};
