#pragma once
#include <cstdint>

#include "framework/clock/TimeEventBase.h"

namespace Morrowfen {

class TimeEvent : public TimeEventBase {
public:
    // Milliseconds of engine time up to which this event has been served.
    double LastTime = 0;
    // Milliseconds between firings (interval timers; 0 for the other kinds).
    int32_t Interval = 0;
    // -1 fires for ever; otherwise the number of firings.
    int32_t loop = -1;
    int32_t curLoop = 0;

    // Stops the timer: at its next due time it is neither fired nor kept.
    void Destroy() {
        loop = 0;
        curLoop = 0;
    }
    // Counts a firing; false once the loop count is used up.
    bool CanRun() {
        if (loop == -1) return true;
        return curLoop++ < loop;
    }
};

}  // namespace Morrowfen
