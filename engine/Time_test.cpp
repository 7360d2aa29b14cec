/*
 * Checks the three clocks of Time: game time under a headless host that steps frames by chosen
 * milliseconds, real time moved on without a frame, and dates built by MakeDate or served by an
 * injected clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;

namespace {
EngineConfig cfg() {
    EngineConfig c;
    // The process id keeps test processes that run side by side out of each other's directory.
    c.dataDir = (std::filesystem::temp_directory_path() / ("pp-time-" + std::to_string(::getpid()))).string();
    return c;
}
}  // namespace

TEST(Time, GameTimeAdvancesByTheChosenDelta) {
    HeadlessHost host(cfg());
    host.StepFrame(10);
    host.StepFrame(30);
    EXPECT_NEAR(Time::time(), 0.040, 1e-9);
    EXPECT_NEAR(Time::deltaTime(), 0.030, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::setTimeScale(0.5f);
    host.StepFrame(20);
    // The 20 ms frame counts half: 0.040 + 0.020 * 0.5 = 0.050, while the unscaled delta stays
    // 0.020.
    EXPECT_NEAR(Time::time(), 0.050, 1e-9);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.020, 1e-6);
}

TEST(Time, RealTimeKeepsRunningWhileNoFrameRuns) {
    HeadlessHost host(cfg());
    host.StepFrame(16);
    double before = Time::realtimeSinceStartup();
    double gameBefore = Time::time();
    host.AdvanceRealTime(240.0);  // four minutes in the background
    EXPECT_NEAR(Time::realtimeSinceStartup() - before, 240.0, 1e-9);
    EXPECT_EQ(Time::time(), gameBefore);
}

TEST(Time, LocalDateCanBeSetAndDerivedFieldsAreRight) {
    Time::SetDateClock([] { return Time::MakeDate(2024, 3, 1, 13, 5, 0); });
    LocalDateTime d = Time::Now();
    // 31 + 29 + 1 = 61.
    EXPECT_EQ(d.dayOfYear, 61);  // leap year
    EXPECT_EQ(d.dayOfWeek, 5);   // Friday
    EXPECT_EQ(d.hour, 13);
    // The clock is shared state, so it is cleared for whatever reads the date next.
    Time::SetDateClock(nullptr);
    struct Case { int y, m, d, dow, doy; };
    for (auto c : {Case{2023, 1, 1, 0, 1}, Case{2024, 1, 1, 1, 1}, Case{2023, 12, 31, 0, 365}, Case{2024, 12, 31, 2, 366}}) {
        auto v = Time::MakeDate(c.y, c.m, c.d);
        EXPECT_EQ(v.dayOfWeek, c.dow) << c.y;
        EXPECT_EQ(v.dayOfYear, c.doy) << c.y;
    }
}
