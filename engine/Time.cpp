/*
 * Keeps the game clock, the real clock and the wall clock in file-level state that the static Time
 * methods share. BeginFrame moves game time on once per frame, while the real and wall clocks are
 * read at the moment of the call, from an injected function if one is set and from the system
 * otherwise. Reset clears the injected clocks and starts the count again.
 */
#include "engine/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
double gTime = 0;
float gDelta = 0;
float gUnscaledDelta = 0;
float gScale = 1.0f;
int64_t gFrames = 0;
Time::RealClock gReal;
Time::DateClock gDate;
Time::EpochClock gEpoch;
const auto gStart = std::chrono::steady_clock::now();
double gRealOffset = 0;

double systemReal() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

double Time::time() { return gTime; }
float Time::deltaTime() { return gDelta; }
float Time::unscaledDeltaTime() { return gUnscaledDelta; }
float Time::timeScale() { return gScale; }
// A negative scale becomes 0, which pauses the game clock instead of running it backwards.
void Time::setTimeScale(float s) { gScale = s < 0 ? 0 : s; }
int64_t Time::frameCount() { return gFrames; }

double Time::realtimeSinceStartup() {
    if (gReal) return gReal();
    return systemReal() - gRealOffset;
}

void Time::BeginFrame(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    gUnscaledDelta = static_cast<float>(unscaledDelta);
    gDelta = static_cast<float>(unscaledDelta * gScale);
    // Adds the double product, not the rounded float in gDelta, so rounding does not build up over
    // many frames.
    gTime += unscaledDelta * gScale;
    ++gFrames;
}

LocalDateTime Time::MakeDate(int year, int month, int day, int hour, int minute, int second) {
    static const int cum[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    LocalDateTime d;
    d.year = year; d.month = month; d.day = day; d.hour = hour; d.minute = minute; d.second = second;
    // Clamped because it indexes the tables below; d.month keeps the value as given.
    int m = month < 1 ? 1 : (month > 12 ? 12 : month);
    d.dayOfYear = cum[m - 1] + day + ((m > 2 && isLeap(year)) ? 1 : 0);
    // Sakamoto's method for the day of the week.
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day falls at the end of its year.
    // For 1 March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
    int y = m < 3 ? year - 1 : year;
    d.dayOfWeek = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + day) % 7;
    return d;
}

LocalDateTime Time::Now() {
    if (gDate) return gDate();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return MakeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

int64_t Time::UnixMillis() {
    if (gEpoch) return gEpoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetRealClock(RealClock clock) { gReal = std::move(clock); }
void Time::SetDateClock(DateClock clock) { gDate = std::move(clock); }
void Time::SetEpochClock(EpochClock clock) { gEpoch = std::move(clock); }

void Time::Reset() {
    gTime = 0; gDelta = 0; gUnscaledDelta = 0; gScale = 1.0f; gFrames = 0;
    gReal = nullptr; gDate = nullptr; gEpoch = nullptr;
    // gStart is fixed for the whole run, so real time restarts at zero by subtracting what has
    // passed so far.
    gRealOffset = systemReal();
}

}  // namespace engine
