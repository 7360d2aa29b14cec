/*
 * Turns the device's local date into calendar numbers and compact integer keys. Each method takes
 * its own reading of the clock, so two separate calls made around midnight can belong to different
 * days.
 */
#include "framework/clock/TimeUtils.h"

#include "engine/Time.h"

namespace Morrowfen {

int32_t TimeUtils::_Year() { return engine::Time::Now().year; }
int32_t TimeUtils::_Month() { return engine::Time::Now().month; }
int32_t TimeUtils::_Day() { return engine::Time::Now().dayOfYear; }

// Gives the same offset on every day of a year: when 1 January is a Wednesday, day 1 gives (3 + 7
// - 1) % 7 = 2, and the first Sunday, day 5, gives (0 + 7 - 5) % 7 = 2.
int32_t TimeUtils::_FirstWeekOnYear() {
    auto now = engine::Time::Now();
    return (now.dayOfWeek + 7 - (now.dayOfYear % 7)) % 7;
}

int32_t TimeUtils::_MonthKey() {
    auto now = engine::Time::Now();
    return now.year * 100 + now.month;
}

int32_t TimeUtils::_DayKey() {
    auto now = engine::Time::Now();
    return now.year * 1000 + now.dayOfYear;
}

int32_t TimeUtils::_WeekKey() {
    // One reading of the date, so the key never mixes two days at midnight.
    auto now = engine::Time::Now();
    // With an offset of 2, day 4 falls in week (4 + 2) / 7 = 0 and day 5, a Sunday, in week 1.
    int32_t first = (now.dayOfWeek + 7 - (now.dayOfYear % 7)) % 7;
    return now.year * 100 + (now.dayOfYear + first) / 7;
}

}  // namespace Morrowfen
