#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Sudu {

// The current date's period numbers, as the clock builds them.
struct SuduDate {
    int32_t _Year = 0;
    // year * 100 + month
    int32_t _MonthKey = 0;
    int32_t _WeekKey = 0;
    // year * 1000 + day of the year
    int32_t _DayKey = 0;
};

// The best score of the current year, month, week and day: a record that
// nothing shows. Values are read and written through the caller's store.
class SuduLog {
public:
    using Read = std::function<int32_t(const std::string& key)>;
    using Write = std::function<void(const std::string& key, int32_t value)>;

    int32_t _year = 0;
    int32_t month = 0;
    int32_t week = 0;
    int32_t day = 0;

    static std::string _SuduYearKey(const SuduDate& d) { return "SuduLog Year" + std::to_string(d._Year); }
    static std::string _SuduMonthKey(const SuduDate& d) { return "SuduLog Month" + std::to_string(d._MonthKey); }
    static std::string _SuduWeekKey(const SuduDate& d) { return "SuduLog Week" + std::to_string(d._WeekKey); }
    static std::string _SuduDayKey(const SuduDate& d) { return "SuduLog Day" + std::to_string(d._DayKey); }

    // Loads the four bests of the date through their setters.
    void Init(const SuduDate& d, const Read& read, const Write& write);
    // Each raises its best and stores it under the date's key; a value that
    // is not higher than the one held changes nothing.
    void _BestYear(int32_t v, const SuduDate& d, const Write& write);
    void _BestMonth(int32_t v, const SuduDate& d, const Write& write);
    void _BestWeek(int32_t v, const SuduDate& d, const Write& write);
    void _BestDay(int32_t v, const SuduDate& d, const Write& write);
    // A score that reached the best: day, month, week, then year.
    void OnBest(int32_t v, const SuduDate& d, const Write& write);
};

}  // namespace Sudu
