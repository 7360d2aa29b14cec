/*
 * Checks pack building, level stepping, statuses, unlock prices and titles against small sources
 * built in memory, then the parsing of level records and a replay through the controller. The
 * Packs fixture gives each test an empty store and one scene object. Sources go onto that object
 * before the progression, whose packs are ready as soon as it is added. A test that needs earlier
 * saved data writes it to the store before adding the progression.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/game/GameCtrl.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dormant/BlocksStepMgr.h"
#include "games/dormant/BlocksStepPkg.h"

namespace {

// Collects log messages for as long as it lives. The callback holds this, so the object must stay
// where it was built and unregister before lines is destroyed.
struct Logs {
    Logs() {
        id = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel) { lines.push_back(m); });
    }
    ~Logs() { engine::Log::RemoveCallback(id); }
    bool Has(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    int id;
};

// Level sources on one scene object with the progression, on a fresh store.
class Packs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // Installed before Clear, so the clearing and all later reads work on this test's store.
        engine::SettingsStore::SetCurrent(&store);
        PlayerPrefsMgr::Clear();
    }
    void TearDown() override {
        // Cleared while the store is still installed, then detached, since the store is a member
        // and dies with the fixture.
        PlayerPrefsMgr::Clear();
        engine::SettingsStore::SetCurrent(nullptr);
        engine::Log::SetConsoleEnabled(true);
    }
    // Adds a source whose level ids equal their positions. Without titles it gets twelve empty
    // ones, which keeps the missing-title warning out of tests of up to twelve packs.
    BlocksStepPkg* Source(int32_t levels, TableModel model = TableModel::BASE, std::vector<std::string> titles = {},
                          std::vector<int32_t> prices = {}, const std::string& cfg = "blk") {
        auto* p = go.AddComponent<BlocksStepPkg>();
        for (int32_t i = 0; i < levels; ++i) p->_Data.push_back(BlocksStep{i, 1, 1, {0}, {}});
        p->tabModel = model;
        p->cfgName = cfg;
        p->_PkgName = titles.empty() ? std::vector<std::string>(12, "") : titles;
        p->unLockCoin = std::move(prices);
        return p;
    }
    BlocksStepMgr* Mgr() { return go.AddComponent<BlocksStepMgr>(); }
    // Reduces each pack to {index, start, size}, in the order of the list given.
    static std::vector<std::vector<int32_t>> Shape(const std::vector<BaseStepMgr::Pack>& list) {
        std::vector<std::vector<int32_t>> out;
        for (auto& p : list) out.push_back({p->_Index, p->_StartNum, p->_MaxNum});
        return out;
    }

    engine::SettingsStore store;
    engine::GameObject go{nullptr, "steps"};
};

using V = std::vector<std::vector<int32_t>>;

// {index, start, size} of every pack, and that the start levels reach the
// same level data GetLvStep finds.
TEST_F(Packs, SourcesAreCutIntoPacksThatAgreeWithTheLevelNumbers) {
    struct Case {
        std::vector<int32_t> sources;
        V packs;
        std::vector<int32_t> firstIds;  // source * 1000 + level in the source
    };
    for (const Case& c : {Case{{120}, {{0, 0, 50}, {1, 50, 50}, {2, 100, 20}}, {0, 50, 100}},
                          Case{{100, 60}, {{0, 0, 50}, {1, 50, 50}, {2, 100, 50}, {3, 150, 10}}, {0, 50, 1000, 1050}},
                          // An uneven first source: the second starts right after its 120 levels.
                          Case{{120, 30}, {{0, 0, 50}, {1, 50, 50}, {2, 100, 20}, {3, 120, 30}}, {0, 50, 100, 1000}},
                          Case{{0}, {}, {}}}) {
        // A fresh object for each case, so the sources of one case don't add levels to the next.
        engine::GameObject obj(nullptr, "o");
        std::vector<BlocksStepPkg*> srcs;
        for (int32_t n : c.sources) {
            auto* p = obj.AddComponent<BlocksStepPkg>();
            for (int32_t i = 0; i < n; ++i) p->_Data.push_back(BlocksStep{static_cast<int32_t>(srcs.size()) * 1000 + i, 1, 1, {0}, {}});
            p->_PkgName.assign(12, "");
            srcs.push_back(p);
        }
        auto* m = obj.AddComponent<BlocksStepMgr>();
        // In pack order (the list itself is in display order).
        auto packs = m->_BasicLvBigData;
        std::sort(packs.begin(), packs.end(), [](auto& a, auto& b) { return a->_Index < b->_Index; });
        EXPECT_EQ(Shape(packs), c.packs);
        std::vector<int32_t> ids;
        for (auto& p : packs) {
            // Looks the start level up by number: with sources of 120 and 30, level 120 is entry 0
            // of the second source, so its id is 1000.
            const BlocksStep* first = m->GetLvStep(p->_StartNum);
            ids.push_back(first ? first->_ID : -1);
        }
        EXPECT_EQ(ids, c.firstIds);
        // The level count is itself one past the last valid number.
        EXPECT_EQ(m->GetLvStep(m->_MaxLvNum()), nullptr);
    }
}

TEST_F(Packs, ThirteenPacksAndMissingTitlesAreLoggedAndKept) {
    Logs logs;
    // 655 levels make 13 full packs and one of 5, against twelve display places and two titles, so
    // both warnings are due.
    Source(13 * 50 + 5, TableModel::BASE, {"a", "b"});
    auto* m = Mgr();
    ASSERT_EQ(m->_BasicLvBigData.size(), 14u);
    EXPECT_TRUE(logs.Has("display places"));
    EXPECT_TRUE(logs.Has("titles for 14 packs"));
    // The placed twelve come first in their order; the extra two after them.
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(m->_BasicLvBigData[i]->_Index, static_cast<int32_t>(i));
    EXPECT_EQ(m->_BasicLvBigData[1]->_Title, "b");
    EXPECT_EQ(m->_BasicLvBigData[13]->_Title, "");
    EXPECT_EQ(m->_BasicLvBigData[13]->_MaxNum, 5);
}

TEST_F(Packs, DisplayOrderSplitsBaseAndExpansionAndSortsBySlot) {
    // Packs 0 and 1 hold levels 0 to 99, expansion packs 2 and 3 hold 100 to 159, and pack 4 holds
    // 160 to 209. Expansion levels use up numbers even though they are listed apart.
    Source(100);
    Source(60, TableModel::EXPAND);
    Source(50);
    auto* m = Mgr();
    // Slot 0 of both base sources, then slot 1.
    EXPECT_EQ(Shape(m->_BasicLvBigData), (V{{0, 0, 50}, {4, 160, 50}, {1, 50, 50}}));
    EXPECT_EQ(Shape(m->_ExpandLvBigData), (V{{2, 100, 50}, {3, 150, 10}}));
    EXPECT_EQ(m->_MaxModelNum(), 5);
    EXPECT_EQ(m->_MaxLvNum(), 210);
}

TEST_F(Packs, NextLevelWalksThePacksAndStaysInsideThem) {
    // Base packs 0 and 1 cover levels 0 to 99; expansion packs 2 and 3 cover 100 to 149 and 150 to
    // 159.
    Source(100);
    Source(60, TableModel::EXPAND);
    auto* m = Mgr();
    struct Case {
        int32_t from;
        bool expansion;
        size_t pack;
        int32_t next;
        int32_t packAfter;
    };
    // Level 99 ends the last base pack and goes back to level 0, not on into the expansion levels
    // that start at 100.
    for (const Case& c : {Case{10, false, 0, 11, 0}, Case{49, false, 0, 50, 1}, Case{99, false, 1, 0, 0},
                          Case{120, true, 0, 121, 2}, Case{149, true, 0, 150, 3},
                          // The last level of the last expansion pack goes back to the first expansion pack.
                          Case{159, true, 1, 100, 2}}) {
        // pack is a position in its list, while packAfter is the pack's _Index: position 0 of the
        // expansion list has index 2.
        m->SetLvBigModel(c.expansion ? m->_ExpandLvBigData[c.pack] : m->_BasicLvBigData[c.pack]);
        m->_CurLv = c.from;
        EXPECT_EQ(m->NextLv(), c.next) << c.from;
        EXPECT_EQ(m->GetLvBigModelIndex(), c.packAfter) << c.from;
        EXPECT_LT(m->_CurLv, m->_MaxLvNum());
    }
}

TEST_F(Packs, StatusesOnlyRiseAndAreStoredAsTheirDictionary) {
    // Keys and values are parallel arrays: level 3 was seen, level 4 is passed.
    store.SetString("blocksStepV2", R"({"keys":[3,4],"values":[-1,1]})");
    Source(100);
    auto* m = Mgr();
    struct Case {
        const char* op;
        int32_t lv;
        int32_t answer;
        int32_t after;
    };
    // The rows run in order on one progression and build on each other. Level 7 is first marked
    // seen, so the following set answers -1 and raises it to 0; level 8 has no entry, so its set
    // answers 0. For "pass" an answer of 1 means a first pass, hence 1 and then 0 for level 3.
    for (const Case& c : {Case{"get", 7, -1, -1}, Case{"set", 7, -1, 0}, Case{"set", 8, 0, 0}, Case{"get", 8, 0, 0},
                          Case{"pass", 3, 1, 1}, Case{"pass", 3, 0, 1}, Case{"set", 3, 1, 1}, Case{"get", 4, 1, 1},
                          Case{"pass", 9, 1, 1}}) {
        std::string op = c.op;
        int32_t got = 0;
        if (op == "get") got = m->GetLvStatus(c.lv);
        if (op == "set") got = m->SetLvStatus(c.lv);
        if (op == "pass") {
            m->_CurLv = c.lv;
            got = m->PassLv() ? 1 : 0;
        }
        EXPECT_EQ(got, c.answer) << op << " " << c.lv;
        EXPECT_EQ(m->_LvStatus[c.lv], c.after) << op << " " << c.lv;
    }
    // Levels 3, 4 and 9 are passed, and all of them lie in the first pack.
    EXPECT_EQ(m->_MaxPassLv(), 3);
    m->UpdatePassNum();
    EXPECT_EQ(m->_BasicLvBigData[0]->_PassNum, 3);
    EXPECT_EQ(m->_BasicLvBigData[1]->_PassNum, 0);
}

TEST_F(Packs, StoredStatusesSurviveANewRun) {
    Source(60);
    auto* m = Mgr();
    m->_CurLv = 12;
    m->PassLv();
    m->SetLvStatus(13);
    // PassLv saved before level 13 was marked, so without this call the mark would be lost.
    m->SaveLvStatus();
    // A second progression reads the stored text back.
    auto* again = go.AddComponent<BlocksStepMgr>();
    EXPECT_EQ(again->_LvStatus, (std::map<int32_t, int32_t>{{12, 1}, {13, 0}}));
}

TEST_F(Packs, BrokenStoredStatusesStartEmpty) {
    Logs logs;
    store.SetString("blocksStepV2", "{not json");
    Source(10);
    auto* m = Mgr();
    EXPECT_TRUE(m->_LvStatus.empty());
    EXPECT_FALSE(logs.lines.empty());
}

TEST_F(Packs, PricedPacksUnlockOnceAndFreeOnesStayFree) {
    // The key is the source's name, "Unlock" and the pack index, so this is what remains to pay on
    // pack 1; it takes the place of the listed 300.
    store.SetInt("blkUnlock1", 120);  // partly paid earlier
    // 160 levels make four packs but there are three prices, so the last pack falls back to 0 and
    // is free.
    Source(160, TableModel::BASE, {}, {0, 300, 500});
    auto* m = Mgr();
    std::vector<int32_t> prices;
    for (auto& p : m->_BasicLvBigData) prices.push_back(p->_UnLockCoin);
    EXPECT_EQ(prices, (std::vector<int32_t>{0, 120, 500, 0}));
    BaseStepMgr::SetUnLock(*m->_BasicLvBigData[2]);
    EXPECT_EQ(m->_BasicLvBigData[2]->_UnLockCoin, 0);
    // The stored 0 wins over the price passed in, so an unlocked pack stays open.
    EXPECT_EQ(BaseStepMgr::UnLockStatus("blk", 2, 500), 0);
    // Nothing is stored for pack 9: a price of 0 is free at once, and 40 is still due in full.
    EXPECT_EQ(BaseStepMgr::UnLockStatus("blk", 9, 0), 0);
    EXPECT_EQ(BaseStepMgr::UnLockStatus("blk", 9, 40), 40);
}

TEST_F(Packs, GiftsTitlesAndLevelsByNumber) {
    Source(100, TableModel::BASE, {"", ""});
    auto* m = Mgr();
    for (auto [lv, gift] : std::vector<std::pair<int32_t, bool>>{{29, true}, {59, true}, {30, false}, {0, false}}) {
        m->_CurLv = lv;
        EXPECT_EQ(m->HaveLiBao(), gift) << lv;
    }
    EXPECT_EQ(m->GetTitle(), "");  // no current pack
    m->SetLvBigModel(m->_BasicLvBigData[1]);
    m->_CurLv = 52;
    // Level 52 is 52 - 50 + 1 = 3 in its pack, and the empty title leaves just the dash and the
    // number.
    EXPECT_EQ(m->GetTitle(), "-3");
    EXPECT_EQ(m->GetLvStep(-1), nullptr);
    ASSERT_TRUE(m->GetLvStep(99));
    // The lookup alone made 99 current, replacing the -1 left by the rejected call.
    EXPECT_EQ(m->_CurLv, 99);
}

TEST(BlocksStepPkg, LevelRecordsAreReadBottomRowFirstAndMissingCellsAreEmpty) {
    // This test has no fixture, so it turns the console output off and on itself.
    engine::Log::SetConsoleEnabled(false);
    struct Case {
        int32_t id;
        const char *size, *map, *order;
        std::vector<int32_t> cells;
        std::vector<int32_t> pieces;
    };
    // Cells are listed row by row from the top, and the size gives columns, then rows. "1^2^3^4"
    // at 2 by 2 has rows 1 2 and 3 4, stored as 3 4 1 2. At 3 by 2 the gap in "1^^3" becomes 0 in
    // the upper row, which is stored second. A size that isn't a number gives no cells.
    for (const Case& c : {Case{1, "2^2", "1^2^3^4", "5^6", {3, 4, 1, 2}, {5, 6}},
                          // The last cell is missing: empty, not a crash.
                          Case{2, "2^2", "1^2^3", "", {3, 0, 1, 2}, {}},
                          Case{3, "3^2", "1^^3^4^5^6", "1", {4, 5, 6, 1, 0, 3}, {1}},
                          Case{4, "x^2", "1^2", "", {}, {}}}) {
        BlocksData in;
        in.id = c.id;
        in.size = c.size;
        in.mapdata = c.map;
        in.order = c.order;
        BlocksStep s = BlocksStepPkg::InitData(in);
        EXPECT_EQ(s._ID, c.id);
        EXPECT_EQ(s._Mapdata, c.cells) << c.id;
        EXPECT_EQ(s._Order, c.pieces) << c.id;
    }
    engine::Log::SetConsoleEnabled(true);
}

// A level controller that sets levels: the replay shows the current level's
// title again through the bar's hook.
struct LevelCtrl : GameCtrl {
    explicit LevelCtrl(BaseStepMgr* m) { stepMgr_ = m; }
};

TEST_F(Packs, ReplayRestartsTheCurrentLevelThroughTheController) {
    Source(100, TableModel::BASE, {"", ""});
    auto* m = Mgr();
    LevelCtrl ctrl(m);
    GameCtrl::_inst = &ctrl;
    std::vector<std::string> titles;
    CtrlMgr::BarTitleHook = [&](const std::string& t) { titles.push_back(t); };
    ctrl.SetLvID(57);
    m->_CurLv = 57;
    GameCtrl::inst()->ReStart();
    // Level 57 is the eighth of the pack that starts at 50; the title comes once when the level is
    // set and once more on the replay.
    EXPECT_EQ(titles, (std::vector<std::string>{"-8", "-8"}));
    EXPECT_EQ(m->GetLvBigModelIndex(), 1);
    // Both are static and refer to locals of this test, so they must be cleared before it returns.
    GameCtrl::_inst = nullptr;
    CtrlMgr::BarTitleHook = nullptr;
}

}  // namespace
