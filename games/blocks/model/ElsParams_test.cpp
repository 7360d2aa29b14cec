#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/blocks/model/Av7Day.h"
#include "games/blocks/model/ElsParams.h"
#include "games/blocks/model/SuduLog.h"

TEST(ElsParams, ReachingTheBestDuringPlayAndEqualling) {
    Av7Day::AvData(0, "", 0, "");
    ElsParams p;
    p._MaxScore = 2000;
    auto r = p.SetScore(1990);
    EXPECT_FALSE(r.best);
    r = p.SetScore(10);  // equal: a best, passed just now
    EXPECT_TRUE(r.best);
    EXPECT_TRUE(r.passedBest);
    r = p.SetScore(50);  // already at the best: no second window
    EXPECT_TRUE(r.best);
    EXPECT_FALSE(r.passedBest);
    EXPECT_EQ(p._MaxScore, 2050);

    EXPECT_TRUE(p.Reset());
    EXPECT_EQ(p._Score(), 0);
    EXPECT_EQ(p._PreMaxScore, 2050);
    EXPECT_EQ(Av7Day::_ToolsNum, 1);
    // A protected score is not counted and the protection is used up.
    ElsParams::_LogScoreNum = 900;
    p.SetScore(900);
    EXPECT_FALSE(p.Reset());
    EXPECT_EQ(ElsParams::_LogScoreNum, 0);
    EXPECT_FALSE(p.Reset());  // score 0
    EXPECT_EQ(Av7Day::_ToolsNum, 1);
    Av7Day::AvData(0, "", 0, "");
}

TEST(SuduLog, BestsGoUnderTheKeysOfTheirPeriods) {
    // Day 170 of 2024 is in June.
    const Sudu::SuduDate d{2024, 202406, 202424, 2024170};
    std::map<std::string, int32_t> store;
    std::vector<std::string> order;
    auto write = [&](const std::string& k, int32_t v) {
        store[k] = v;
        order.push_back(k);
    };
    Sudu::SuduLog log;
    log.Init(d, [&](const std::string& k) { return store.count(k) ? store[k] : 0; }, write);
    EXPECT_TRUE(store.empty());
    log.OnBest(1200, d, write);
    EXPECT_EQ(order, (std::vector<std::string>{"SuduLog Day2024170", "SuduLog Month202406", "SuduLog Week202424",
                                               "SuduLog Year2024"}));
    EXPECT_EQ(store.at("SuduLog Day2024170"), 1200);
    // Equalling changes nothing, even on a new day: the held value decides.
    order.clear();
    const Sudu::SuduDate next{2024, 202406, 202424, 2024171};
    log.OnBest(1200, next, write);
    EXPECT_TRUE(order.empty());

    // Loading on another day keeps that day's best apart.
    Sudu::SuduLog again;
    again.Init(next, [&](const std::string& k) { return store.count(k) ? store[k] : 0; }, write);
    EXPECT_EQ(again.day, 0);
    EXPECT_EQ(again.month, 1200);
    EXPECT_NE(Sudu::SuduLog::_SuduMonthKey({2024, 202412, 0, 0}), Sudu::SuduLog::_SuduMonthKey({2025, 202501, 0, 0}));
}
