#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// A local calendar date and time, as the device's wall clock shows it.
struct LocalDateTime {
    int year = 2026;
    int month = 1;       // 1..12
    int day = 1;         // day of the month, 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;   // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;   // 1..366
};

// The three time bases, all from one source:
//  - game time: scaled seconds advanced by the host once per frame, with its delta;
//  - real time: seconds since start-up that keep running while no frame runs;
//  - the local wall-clock date.
// Tests replace the real clock and the date with their own functions.
class Time {
public:
    // Scaled game time at the start of this frame, in seconds.
    static double time();
    // Scaled seconds since the previous frame.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float s);
    // Seconds since start-up, read from the real clock at the moment of the call.
    static double realtimeSinceStartup();
    static int64_t frameCount();

    static LocalDateTime Now();
    // Milliseconds since the Unix epoch from the wall clock.
    static int64_t UnixMillis();

    // Called by the host at the start of each frame with the real seconds since the last one.
    static void BeginFrame(double unscaledDelta);

    // Injection points.
    using RealClock = std::function<double()>;      // seconds, monotonic
    using DateClock = std::function<LocalDateTime()>;
    using EpochClock = std::function<int64_t()>;
    static void SetRealClock(RealClock clock);      // empty restores the system clock
    static void SetDateClock(DateClock clock);
    static void SetEpochClock(EpochClock clock);
    // Puts every base back to zero and the system clocks; used at boot and by tests.
    static void Reset();

    // Builds a LocalDateTime with day of week and day of year filled in.
    static LocalDateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace engine
