#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/MsgRecords.h"
#include "services/ranking/PhbRealTime.h"

namespace fs = std::filesystem;

namespace {
// Writes down the ranks the comparison tips.
class TipProbe : public MessagerBase {
public:
    TipProbe() {
        Bind(MsgID::ShowScoreTip, [this](IMsg* m) -> IMsgRst* {
            if (auto* i = dynamic_cast<MsgInt*>(m)) tips.push_back(i->_Value);
            return nullptr;
        });
    }
    std::vector<int32_t> tips;
};

// A page of `scores` (best first) on board "b"; `own` is the index of the player's row, -1 for none.
phone::GsPage Page(const std::vector<int64_t>& scores, int own, int64_t firstRank = 1) {
    phone::GsPage p;
    p.valid = true;
    p.board = "b";
    for (size_t i = 0; i < scores.size(); ++i) {
        phone::GsScore s{static_cast<int>(i) == own ? "me" : "p" + std::to_string(i), "n", firstRank + static_cast<int64_t>(i),
                         scores[i]};
        p.rows.push_back(s);
        if (static_cast<int>(i) == own) p.player = s;
    }
    if (firstRank > 1) p.prev = {true, "b", 0, true};
    return p;
}

class RealTime : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.dataDir = (fs::temp_directory_path() / ("pp-phb-" + std::to_string(::getpid()))).string();
        host = std::make_unique<engine::HeadlessHost>(cfg);
        center = std::make_unique<MessageCenter>();
        probe = std::make_unique<TipProbe>();
        // Tips come at most once per 20 s of game time, the first after 20 s.
        host->StepMs(21000, 1000);
    }
    void TearDown() override {
        probe.reset();
        center.reset();
        host.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    void Load(PhbRealTime& rt, const phone::GsPage& page) {
        rt.Reset("b");
        rt.LoadScore(&page, rt._Request);
    }
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<TipProbe> probe;
};
}  // namespace

// The walk from the player's row upwards: what is to beat, the live rank and
// the tip, for rises that pass nothing, one entry or the whole page.
TEST_F(RealTime, TheEntryToBeatIsTheNextOneAboveThePlayer) {
    struct Case {
        const char* what;
        std::vector<int64_t> page;
        int own;
        int32_t score;  // 0: no rise
        int64_t preScore, rank;
        std::vector<int32_t> tips;
    };
    const std::vector<Case> cases = {
        {"after the page", {1000, 900, 800, 700}, 3, 0, 800, 4, {}},
        {"passing one entry", {1000, 900, 800, 700}, 3, 850, 900, 3, {3}},
        {"beating only one's own best", {1000, 900, 800, 700}, 3, 750, 800, 4, {}},
        {"an equal score passes nothing", {1000, 900, 800, 700}, 3, 800, 800, 4, {}},
        {"passing several tips the best of them", {1000, 900, 800, 700}, 3, 950, 1000, 2, {2}},
        {"passing the whole page", {1000, 900, 800, 700}, 3, 1200, 0, 1, {1}},
        {"an equal score ranked below the player", {1000, 900, 900}, 1, 0, 1000, 2, {}},
        {"the top of the board", {1000, 900}, 0, 1100, 0, 1, {}},
        {"no own row yet", {300, 200, 100}, -1, 150, 200, 3, {3}},
        {"an empty page", {}, -1, 500, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhbRealTime rt;
        probe->tips.clear();
        Load(rt, Page(c.page, c.own));
        if (c.score) rt.UpdateScore(c.score);
        EXPECT_EQ(rt.GetPreScore(), c.preScore);
        EXPECT_EQ(rt.GetRank(), c.rank);
        EXPECT_EQ(probe->tips, c.tips);
        EXPECT_EQ(rt.GetMyRank(), c.own >= 0 ? c.own + 1 : 0);
    }
}

TEST_F(RealTime, TipsComeAtMostOnceIn20SecondsAndAScoreBeforeThePageCounts) {
    PhbRealTime rt;
    Load(rt, Page({1000, 900, 800, 700}, 3));
    rt.UpdateScore(850);
    rt.UpdateScore(950);  // passes 900 at once: no second tip yet
    EXPECT_EQ(probe->tips, std::vector<int32_t>{3});
    EXPECT_EQ(rt.GetPreScore(), 1000);
    host->StepMs(21000, 1000);
    rt.UpdateScore(1001);
    EXPECT_EQ(probe->tips, (std::vector<int32_t>{3, 1}));

    // A score reported between the start and the page is its reference.
    rt.Reset("b");
    EXPECT_EQ(rt.GetRank(), 0);
    rt.UpdateScore(850);
    phone::GsPage page = Page({1000, 900, 800, 700}, 3);
    rt.LoadScore(&page, rt._Request);
    EXPECT_EQ(rt.GetPreScore(), 900);
}

TEST_F(RealTime, OnlyThePageOfTheLatestRequestIsTaken) {
    PhbRealTime rt;
    rt.Reset("b");
    int64_t first = rt._Request;
    rt.Reset("b");
    phone::GsPage late = Page({1000, 900}, 1);
    rt.LoadScore(&late, first);
    EXPECT_EQ(rt.GetPreScore(), 0);
    EXPECT_FALSE(rt.leaderboard);

    // Nor a page of another board, nor a failed one.
    phone::GsPage other = Page({1000, 900}, 1);
    other.board = "other";
    rt.LoadScore(&other, rt._Request);
    phone::GsPage failed;
    rt.LoadScore(&failed, rt._Request);
    rt.LoadScore(nullptr, rt._Request);
    EXPECT_FALSE(rt.leaderboard);
    rt.LoadScore(&late, rt._Request);
    EXPECT_EQ(rt.GetPreScore(), 1000);
}
