/*
 * Checks the game's rules for time limits, stars, stored progress, level pages and the calendar
 * without opening a window. Pure rules are called directly and compared with tables of cases,
 * chosen mostly at the edges where a result changes. Tests that read or write progress use the
 * Stored fixture, which gives them an empty store and makes the cached maps load again. Reloading
 * within a test stands for a new run of the game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/ChallengeWnd.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/GameLevelsWnd.h"
#include "games/mahjong/GameMenuWnd.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/HnitWnd.h"
#include "games/mahjong/MahjongNavigation.h"
#include "games/mahjong/MahjongScore.h"
#include "games/mahjong/ResultWnd.h"
#include "games/mahjong/model/StaticTool.h"

using namespace Mahjong;

namespace {
// A fresh in-memory store and cache, and the stored maps read anew.
class Stored : public ::testing::Test {
protected:
    void SetUp() override {
        // The store has to be current before the caches are cleared and the maps read, or they
        // would be filled from another one.
        engine::SettingsStore::SetCurrent(&store);
        PlayerPrefsMgr::Clear();
        GameLevels::Reload();
        ChallengeData::Reload();
        GlobalData::ResetRun();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetConsoleEnabled(true);
        PlayerPrefsMgr::Clear();
        GameLevels::Reload();
        ChallengeData::Reload();
        // Detached last, after the caches were emptied, because the store is a member and is
        // destroyed with the fixture.
        engine::SettingsStore::SetCurrent(nullptr);
    }
    engine::SettingsStore store;
};
}  // namespace

TEST(MahjongClock, LimitsAndStarsByMode) {
    // 72 tiles on 4 layers: 36 pairs.
    auto n = MahjongScore::LimitsFor(true, 36, 4);
    // Each limit is twice the one before it in both modes, and the second mode allows less time
    // for the same board.
    EXPECT_EQ(n.three, 200);
    EXPECT_EQ(n.two, 400);
    EXPECT_EQ(n.total, 800);
    auto d = MahjongScore::LimitsFor(false, 36, 4);
    EXPECT_EQ(d.three, 164);
    EXPECT_EQ(d.two, 328);
    EXPECT_EQ(d.total, 656);
    struct Case { int32_t t, stars; };
    // A limit belongs to the lower rating: 199 still earns 3 stars and 200 earns 2. However long
    // the game took, 1 star remains.
    for (Case c : {Case{0, 3}, {199, 3}, {200, 2}, {399, 2}, {400, 1}, {5000, 1}})
        EXPECT_EQ(MahjongScore::StarsAt(c.t, 200, 400), c.stars) << c.t;
    // Only the sum is fixed here, so the three parts can be shared out differently without
    // failing.
    EXPECT_EQ(ResultWnd::StarExp(0) + ResultWnd::StarExp(1) + ResultWnd::StarExp(2), 22);
}

TEST(MahjongClock, TimeTexts) {
    struct Case { int32_t s; const char* text; };
    // Negative times read as zero, and minutes run on past 59 instead of turning into hours, so
    // 3600 is 60:00.
    for (Case c : {Case{-3, "00:00"}, {0, "00:00"}, {5, "00:05"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"},
                   {3600, "60:00"}, {6000, "100:00"}})
        EXPECT_EQ(StaticTool::_STime(c.s), c.text) << c.s;
}

TEST(MahjongTools, ShownCountsAndTheirText) {
    struct Case { int32_t stored, coins, shown; const char* text; };
    // Coins count in whole hundreds: 10 stored and 250 coins show 10 + 2 = 12, while 99 coins add
    // nothing and leave the plus sign.
    for (Case c : {Case{10, 250, 12, "12"}, {0, 99, 0, "+"}, {0, 100, 1, "1"}, {3, 0, 3, "3"}, {0, 0, 0, "+"}}) {
        EXPECT_EQ(MahjongNavigation::Shown(c.stored, c.coins), c.shown);
        EXPECT_EQ(MahjongNavigation::CountText(c.shown), c.text);
    }
    using S = HnitWnd::HNIT_CLOSE_STATUS;
    EXPECT_EQ(HnitWnd::BuyStatus(0), S::BUY_USE_SHUFFLE);
    EXPECT_EQ(HnitWnd::BuyStatus(2), S::BUY_USE_HNIT);
    EXPECT_EQ(HnitWnd::VideoStatus(3), S::VIDEO_BOOM);
}

TEST_F(Stored, StarsTimesAndTheHighestLevel) {
    GameLevels::SetStar(5, 3);
    GameLevels::SetStar(5, 2);  // fewer stars keep the best
    EXPECT_EQ(GameLevels::GetStar(5), 3);
    // Storing stars for level 5 has raised the highest level by itself.
    EXPECT_EQ(GameLevels::_MaxLevel(), 5);
    GameLevels::_MaxLevel(3);
    GameLevels::_MaxLevel(1801);
    EXPECT_EQ(GameLevels::_MaxLevel(), 5) << "rises only, never past the last level";

    GameLevels::SetTime(7, 0);
    // A time of 0 reads the same as no time, so it must not win as the shortest one.
    EXPECT_EQ(GameLevels::GetTime(7), 0);
    GameLevels::SetTime(7, 90);  // a stored 0 takes the next time
    GameLevels::SetTime(7, 120);
    // For times the smaller value is the better one: 120 leaves 90 in place, and 60 then replaces
    // it.
    EXPECT_EQ(GameLevels::GetTime(7), 90);
    GameLevels::SetTime(7, 60);
    EXPECT_EQ(GameLevels::GetTime(7), 60);

    // What was stored is read back in a new run.
    GameLevels::Reload();
    EXPECT_EQ(GameLevels::GetStar(5), 3);
    EXPECT_EQ(GameLevels::GetTime(7), 60);
}

TEST_F(Stored, TotalStarsStopAtTheFirstLevelNeverWon) {
    for (int32_t l = 1; l <= 10; ++l) GameLevels::SetStar(l, 2);
    // Level 11 has no stars, so these 3 are left out and the total stays at 10 times 2.
    GameLevels::SetStar(12, 3);
    EXPECT_EQ(GlobalData::GetTotalStar(), 20);
    EXPECT_EQ(GlobalData::GetStars(0), 20);
    EXPECT_EQ(GlobalData::GetStars(1), 0);
}

TEST_F(Stored, GiftsOfEveryTwentiethLevel) {
    struct Case { int32_t level; bool gift; };
    // 0, -20 and 1820 divide by twenty as well, but lie outside levels 1 to 1800 and give no gift.
    for (Case c : {Case{20, true}, {19, false}, {0, false}, {1800, true}, {1820, false}, {-20, false}})
        EXPECT_EQ(GameLevels::HasLiBao(c.level), c.gift) << c.level;
    GameLevels::SetLiBao(20);
    // A gift can be taken once; after that the level reports none.
    EXPECT_FALSE(GameLevels::HasLiBao(20));
    GameLevels::SetLiBao(21);  // no gift level: nothing stored
    EXPECT_EQ(PlayerPrefsMgr::GetString("LEVELS_LIBAO").find("21"), std::string::npos);
}

TEST_F(Stored, ABrokenStoredMapReadsAsEmpty) {
    // One text is cut off in the middle and the other is no JSON at all; both have to read as
    // empty instead of failing.
    PlayerPrefsMgr::SetString("LEVELS_STAR", "{\"keys\":[1,2");
    PlayerPrefsMgr::SetString("CHALLENGE_DATA", "not json");
    EXPECT_EQ(GameLevels::GetStar(1), 0);
    EXPECT_EQ(ChallengeData::GetStar(20240315), 0);
    GameLevels::SetStar(1, 2);
    // The broken text does not block later writes.
    EXPECT_EQ(GameLevels::GetStar(1), 2);
}

TEST_F(Stored, LevelPageStatusesAndTheNextLevel) {
    // Passed from call to call: the first level without stars takes it and gets status 2, and a
    // later one finds it taken and gets 0.
    int32_t current = 0;
    EXPECT_EQ(GameLevelsWnd::LevelStatus(2, current, 1), 1);
    EXPECT_EQ(GameLevelsWnd::LevelStatus(0, current, 2), 2);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(GameLevelsWnd::LevelStatus(0, current, 3), 0);
    struct Page { int32_t current, first, page; };
    // The cases fit twenty levels to a page, counted from the chapter's first: 21 opens page 1,
    // and 141 in a chapter starting after 120 gives 20 / 20 = 1.
    for (Page p : {Page{1, 0, 0}, {21, 0, 1}, {120, 0, 5}, {0, 0, 0}, {141, 120, 1}})
        EXPECT_EQ(GameLevelsWnd::PageOf(p.current, p.first), p.page) << p.current;

    struct Chapter { int32_t chapter, stars; bool open; };
    // Each chapter asks 250 stars more than the one before, so chapter 14 opens at 14 * 250 = 3500
    // and not at 3499.
    for (Chapter c : {Chapter{0, 0, true}, {1, 249, false}, {1, 250, true}, {14, 3499, false}, {14, 3500, true}})
        EXPECT_EQ(GameMenuWnd::IsOpen(c.chapter, c.stars), c.open) << c.chapter << " " << c.stars;

    GameLevels::SetStar(7, 1);
    GameLevels::SetStar(120, 3);
    GameLevels::SetStar(1800, 3);
    int32_t page = 0;
    EXPECT_EQ(ResultWnd::NextLevel(8, 0, page), 8) << "a level without stars replays";
    EXPECT_EQ(ResultWnd::NextLevel(7, 0, page), 8);
    // 120 ends the first chapter. One star short of 250 the level repeats and page keeps its
    // value; with 250 both move on.
    EXPECT_EQ(ResultWnd::NextLevel(120, 249, page), 120) << "the next chapter is still locked";
    EXPECT_EQ(page, 0);
    EXPECT_EQ(ResultWnd::NextLevel(120, 250, page), 121);
    EXPECT_EQ(page, 1);
    page = 14;
    // There is nothing after the last level, so it repeats even with every chapter open.
    EXPECT_EQ(ResultWnd::NextLevel(1800, 5400, page), 1800);
}

TEST(MahjongCalendar, DatesMonthsAndDailyLevels) {
    struct Month { int32_t year, month, days, first; };
    // Weekdays count from Sunday as 0. The years 1900 and 2000 cover the century rule: only the
    // one divisible by 400 has 29 days in February.
    for (Month m : {Month{2024, 3, 31, 5}, {2024, 2, 29, 4}, {2023, 2, 28, 3}, {1900, 2, 28, 4}, {2000, 2, 29, 2},
                    {2024, 4, 30, 1}, {2026, 12, 31, 2}}) {
        EXPECT_EQ(ChallengeData::DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;
        EXPECT_EQ(ChallengeData::Weekday(m.year, m.month, 1), m.first) << m.year << "-" << m.month;
        auto cells = ChallengeWnd::Cells(m.first, m.days);
        // Empty cells come before the first day: March 2024 needs 5 + 31 = 36 cells, and cell 5
        // holds day 1.
        EXPECT_EQ(cells.size(), static_cast<size_t>(m.first + m.days));
        EXPECT_EQ(cells[static_cast<size_t>(m.first)], 1);
    }
    EXPECT_EQ(ChallengeData::DaysInMonth(2024, 13), 0);
    // 15 March 2024 was a Friday: the month began on a Friday too.
    EXPECT_EQ(ChallengeData::GetMonthFirstWeek(5, 15), 5);
    EXPECT_EQ(ChallengeData::DailyLevel(ChallengeData::DateKey(2024, 3, 15)), 316);
    EXPECT_EQ(ChallengeWnd::DateText(2024, 3, 15), "15/03/2024");
    // The day digits of the key are 00, so a chest's key cannot be mistaken for that of a day.
    EXPECT_EQ(ChallengeWnd::ChestKey(2024, 3, 2), "20240300_Reward2");
}

TEST_F(Stored, ADayKeepsItsBestStars) {
    const int32_t key = ChallengeData::DateKey(2024, 3, 15);
    // The return value is the best before the call, which lets a caller see whether the day has
    // improved.
    EXPECT_EQ(ChallengeData::SetStar(key, 2), 0);
    EXPECT_EQ(ChallengeData::SetStar(key, 3), 2);
    const std::string stored = PlayerPrefsMgr::GetString("CHALLENGE_DATA");
    // Returns the 3 already held and leaves the stored text as it was.
    EXPECT_EQ(ChallengeData::SetStar(key, 1), 3);
    EXPECT_EQ(PlayerPrefsMgr::GetString("CHALLENGE_DATA"), stored) << "fewer stars write nothing";
    EXPECT_EQ(ChallengeData::SetStar(0, 3), 0);
    EXPECT_EQ(ChallengeData::GetStar(0), 0) << "no day is stored under 0";
    ChallengeData::Reload();
    EXPECT_EQ(ChallengeData::GetStar(key), 3);
}
