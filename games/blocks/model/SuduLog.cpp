/*
 * Keeps four period bests that only rise, passing each rise to the caller's store. Loading and new
 * scores go through the same setters, so both follow one rule.
 */
#include "games/blocks/model/SuduLog.h"

namespace Sudu {

namespace {

void Raise(int32_t& field, int32_t v, const std::string& key, const SuduLog::Write& write) {
    // The held value decides, not the stored one.
    if (v <= field) return;
    field = v;
    // An empty write function is allowed; the field is raised all the same.
    if (write) write(key, v);
}

}  // namespace

void SuduLog::Init(const SuduDate& d, const Read& read, const Write& write) {
    // In a new log a stored 1200 beats the initial 0 and is written back unchanged, while a 0
    // writes nothing.
    _BestYear(read(_SuduYearKey(d)), d, write);
    _BestMonth(read(_SuduMonthKey(d)), d, write);
    _BestWeek(read(_SuduWeekKey(d)), d, write);
    _BestDay(read(_SuduDayKey(d)), d, write);
}

void SuduLog::_BestYear(int32_t v, const SuduDate& d, const Write& write) { Raise(_year, v, _SuduYearKey(d), write); }
void SuduLog::_BestMonth(int32_t v, const SuduDate& d, const Write& write) { Raise(month, v, _SuduMonthKey(d), write); }
void SuduLog::_BestWeek(int32_t v, const SuduDate& d, const Write& write) { Raise(week, v, _SuduWeekKey(d), write); }
void SuduLog::_BestDay(int32_t v, const SuduDate& d, const Write& write) { Raise(day, v, _SuduDayKey(d), write); }

void SuduLog::OnBest(int32_t v, const SuduDate& d, const Write& write) {
    _BestDay(v, d, write);
    _BestMonth(v, d, write);
    _BestWeek(v, d, write);
    _BestYear(v, d, write);
}

}  // namespace Sudu
