#pragma once
#include <cstdint>

namespace Morrowfen {

// Keys of the device's local date (engine::Time::Now()). Weeks begin on
// Sunday; the days before the year's first Sunday form week 0, unless
// 1 January is a Sunday, which begins week 1.
class TimeUtils {
public:
    static int32_t _Year();
    static int32_t _Month();   // 1..12
    static int32_t _Day();     // day of the year, 1..366
    static int32_t _FirstWeekOnYear();
    static int32_t _MonthKey();  // Y * 100 + M
    static int32_t _DayKey();    // Y * 1000 + D
    static int32_t _WeekKey();   // Y * 100 + (D + _FirstWeekOnYear) / 7
};

}  // namespace Morrowfen
