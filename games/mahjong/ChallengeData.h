#pragma once
#include <cstdint>
#include <map>

// The daily challenges: stars won per day (date key yyyymmdd) and the day
// being started.
class ChallengeData {
public:
    // The date key of the daily level being started; 0 outside a challenge.
    // The dice daily mode reads it too.
    static int32_t _KeyID;
    // The date key of the daily level on the board, taken when it starts, so
    // its stars go to the day that was played whatever happens to _KeyID.
    static int32_t _PlayedKey;

    static std::map<int32_t, int32_t>& _Data();
    static int32_t GetStar(int32_t key);
    // Keeps the larger value; writes when it rose. Answers the stars stored before.
    static int32_t SetStar(int32_t key, int32_t stars);

    static int32_t DateKey(int32_t year, int32_t month, int32_t day) { return year * 10000 + month * 100 + day; }
    // The daily level of a date key: 1..400.
    static int32_t DailyLevel(int32_t key) { return (key % 400 + 400) % 400 + 1; }
    static bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
    static int32_t DaysInMonth(int32_t year, int32_t month);
    // Weekday (Sunday 0) of the first of the month of a date whose weekday is known.
    static int32_t GetMonthFirstWeek(int32_t weekday, int32_t day) { return (weekday - day % 7 + 8) % 7; }
    // Weekday (Sunday 0) of any date.
    static int32_t Weekday(int32_t year, int32_t month, int32_t day);

    // Forgets what was read (a new run).
    static void Reload();
};
