/*
 * Drives the clock with hand-made frames and checks what its callbacks receive. Most tests share a
 * fixture that resets engine time, builds a TimeMgr and records each Index tick; the interval
 * timers are added per test. The last test needs no clock and checks the calendar keys under a
 * fixed date.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Time.h"
#include "framework/clock/TimeMgr.h"
#include "framework/clock/TimeUtils.h"

using Morrowfen::TimeEvent;
using Morrowfen::TimeMgr;
using Morrowfen::TimeState;

namespace {

struct Clock : ::testing::Test {
    std::unique_ptr<TimeMgr> clock;
    std::vector<int32_t> ticks;
    // Time must be reset before the clock is built, since the TimeMgr constructor takes its
    // starting time from it.
    void SetUp() override {
        engine::Time::Reset();
        clock = std::make_unique<TimeMgr>();
        clock->AddEvent(TimeState::Index, [this](int32_t t, double) { ticks.push_back(t); });
    }
    void TearDown() override { engine::Time::Reset(); }
    void frame(double ms) {
        // BeginFrame takes seconds. It must come before Update, which reads the engine time once
        // for the whole walk.
        engine::Time::BeginFrame(ms / 1000.0);
        clock->Update();
    }
};

}  // namespace

TEST_F(Clock, ShortExactAndLongFramesGiveWhole16msTicksAndCarryTheRest) {
    struct Case { double frameMs; int32_t tick; };
    // At 40 ms two whole steps give 32 and leave 8; 7 ms more makes 15, still no step, and 1 ms
    // more completes 16. The 1000 ms frame gives 62 steps, 992 ms, and its remaining 8 joins the
    // last frame.
    const Case cases[] = {{10, 0}, {30, 32}, {7, 0}, {1, 16}, {16, 16}, {1000, 992}, {8, 16}};
    for (const auto& c : cases) {
        frame(c.frameMs);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.back(), c.tick) << "frame of " << c.frameMs << " ms";
    }
    // A frame without a whole step still calls back, with a tick of 0.
    EXPECT_EQ(ticks.size(), std::size(cases));
}

TEST_F(Clock, TicksStayExactInALongSession) {
    // Ten hours of 16 ms frames: a float clock would drift here.
    int64_t total = 0;
    for (int i = 0; i < 10 * 3600 * 1000 / 16; ++i) {
        frame(16);
        total += ticks.back();
        ticks.clear();
    }
    EXPECT_EQ(total, int64_t{10} * 3600 * 1000);
}

TEST_F(Clock, ATimerThatFellBehindFiresOncePerFrameUntilCaughtUp) {
    std::vector<double> fired;
    auto t = TimeMgr::AddInterEvent([&](int32_t, double now) { fired.push_back(now); }, 16, -1);
    frame(100);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(t->LastTime, 16);
    // Frames of 0 ms add no time, so each firing here comes from the backlog alone.
    for (int i = 0; i < 5; ++i) frame(0);
    EXPECT_EQ(fired.size(), 6u);  // LastTime 96: caught up with 100
    frame(0);
    EXPECT_EQ(fired.size(), 6u);
    frame(12);  // 112 - 96 >= 16
    EXPECT_EQ(fired.size(), 7u);
}

TEST_F(Clock, TimersFireTheirLoopCountAndStopWhenDestroyed) {
    int once = 0, forever = 0, destroyedEarly = 0, everyFrame = 0;
    auto a = TimeMgr::AddInterEvent([&](int32_t, double) { ++once; }, 16, 1);
    auto b = TimeMgr::AddInterEvent([&](int32_t, double) { ++forever; }, 16, -1);
    auto c = TimeMgr::AddInterEvent([&](int32_t, double) { ++destroyedEarly; }, 16, 3);
    // With interval 0 the timer is due in every walk, and its LastTime never moves.
    auto d = TimeMgr::AddInterEvent([&](int32_t, double) { ++everyFrame; }, 0, -1);
    // Sets the loop count to 0; the node stays linked until its due time at 16 ms, when CanRun
    // refuses it and the walk unlinks it.
    c->Destroy();
    for (int i = 0; i < 10; ++i) frame(16);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(destroyedEarly, 0);
    EXPECT_EQ(everyFrame, 10);
    b->Destroy();
    for (int i = 0; i < 3; ++i) frame(16);
    EXPECT_EQ(forever, 10);
    // Only the head, b (left at its due time), and the every-frame timer remain... b has left.
    int chain = 0;
    // Counting starts behind the head, so the one node left is d; a, b and c were each unlinked at
    // a due time after their count ran out.
    for (auto n = clock->_mgr[0]->Next; n; n = n->Next) ++chain;
    EXPECT_EQ(chain, 1);
}

TEST_F(Clock, TimersRunBeforeTheIndexTickAndMayAddDueTimersInTheSameWalk) {
    std::vector<int> order;
    clock->AddEvent(TimeState::Index, [&](int32_t, double) { order.push_back(3); });
    auto a = TimeMgr::AddInterEvent(
        [&](int32_t, double) {
            order.push_back(1);
            // The new node goes to the end of the chain being walked. The walk reads the next link
            // only after the callback, so it finds this timer, already due with interval 0.
            TimeMgr::AddInterEvent([&](int32_t, double) { order.push_back(2); }, 0, 1);
        },
        16, 1);
    frame(16);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Clock, ATimerWithoutACallbackLeavesItsChain) {
    auto t = TimeMgr::AddInterEvent(nullptr, 16, -1);
    frame(16);
    // The loop count of -1 does not keep it: the empty callback is tested first, and the head's
    // link then skips the node.
    EXPECT_EQ(clock->_mgr[0]->Next, nullptr);
}

TEST(TimeUtils, WeekMonthAndDayKeysFromTheLocalDate) {
    struct Case { int y, m, d; int32_t week; };
    // 2018 begins on a Monday, 2017 on a Sunday.
    const Case cases[] = {{2018, 1, 1, 201800}, {2017, 1, 1, 201701}, {2018, 1, 7, 201801}, {2017, 12, 31, 201753}};
    for (const auto& c : cases) {
        engine::Time::SetDateClock([&] { return engine::Time::MakeDate(c.y, c.m, c.d); });
        EXPECT_EQ(Morrowfen::TimeUtils::_WeekKey(), c.week) << c.y << "-" << c.m << "-" << c.d;
    }
    engine::Time::SetDateClock([] { return engine::Time::MakeDate(2025, 11, 3); });
    int32_t nov = Morrowfen::TimeUtils::_MonthKey();
    EXPECT_EQ(nov, 202511);
    // Year times 1000 plus day of the year: 3 November 2025 is day 307.
    EXPECT_EQ(Morrowfen::TimeUtils::_DayKey(), 2025307);
    engine::Time::SetDateClock([] { return engine::Time::MakeDate(2026, 1, 3); });
    EXPECT_NE(Morrowfen::TimeUtils::_MonthKey(), nov);
    EXPECT_EQ(Morrowfen::TimeUtils::_MonthKey(), 202601);
    // Removes the fixed date, which would otherwise outlast this test; there is no fixture here to
    // do it.
    engine::Time::SetDateClock(nullptr);
}
