/*
 * Deals faces on small boards and checks pairing, retries, the face bag and whether a dealt board
 * can be cleared by taps. The fixture counts log messages by their text; the dealer logs its
 * redraws and its overlap restarts, so the counts show which retry path ran. Tests that depend on
 * the draws set the seed right before the deal, since any draw in between would shift the faces.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/RandomGame.h"
#include "games/mahjong/model/TestLevel.h"

using namespace Mahjong;

namespace {

class Deal : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The callback holds a pointer to the fixture, so TearDown must remove it before the
        // fixture is destroyed.
        logId = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel) {
            ++logs[m];
        });
    }
    void TearDown() override {
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
    }
    std::map<int32_t, int32_t> FaceCounts() {
        std::map<int32_t, int32_t> counts;
        for (auto& t : data._Queen) ++counts[t._UrlID];
        return counts;
    }
    MahjongData data;
    std::map<std::string, int> logs;
    int logId = 0;
};

// Depth-first search for a way to clear the board by taps, remembering dead ends.
bool Solve(const MahjongData& d, std::set<std::string>& dead) {
    // One character per tile in placement order, 1 while it is on the board. Faces can stay out of
    // it because they do not change during a search.
    std::string state;
    std::vector<int32_t> free;
    for (auto& t : d._Queen) {
        state.push_back(t._STATUS() == MAHJONG_STATUS::HIDE ? '0' : '1');
        if (t._STATUS() == MAHJONG_STATUS::NONE) free.push_back(t._Key);
    }
    if (state.find('1') == std::string::npos) return true;
    if (dead.count(state)) return false;
    // With fewer than two free tiles no pair is tried, so a board ending in a stacked pair counts
    // as unsolved here.
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j) {
            // Each try plays on its own copy, so going back needs no undo.
            MahjongData copy = d;
            // A selection carried over from the source board could point at that board's tile;
            // clearing it makes the first tap below a fresh select.
            copy._Select = nullptr;
            if (copy.FindKey(free[i])->_UrlID != copy.FindKey(free[j])->_UrlID) continue;
            copy._ClickMahjong(free[i]);
            copy._ClickMahjong(free[j]);
            if (Solve(copy, dead)) return true;
        }
    // Recorded after all pairs have failed, so other removal orders that reach the same board stop
    // at once.
    dead.insert(state);
    return false;
}

}  // namespace

TEST_F(Deal, DrawsComeInTheirOrder) {
    TestLevel level;
    level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0).Add(0, 6, 0);
    level.Load(data);

    // The expected faces are drawn by hand from seed 7, then the same seed is set again for the
    // real deal.
    engine::Random::InitState(7);
    std::vector<int32_t> sub = {0, 200, 400, 600};
    std::vector<int32_t> bag;
    for (int32_t f = 1; f <= 42; ++f) bag.push_back(f);
    std::map<int32_t, int32_t> expected;
    // Two steps pair all four tiles. The ranges are 4, 3 and 42, then 2, 1 and 41. Tiles of one
    // layer are never refused as overlapping, so no extra draw slips in between.
    for (int step = 0; step < 2; ++step) {
        const auto n = static_cast<int32_t>(sub.size());
        const int32_t i = engine::Random::Range(0, n);
        const int32_t a = sub[static_cast<size_t>(i)];
        sub.erase(sub.begin() + i);
        const int32_t j = engine::Random::Range(0, n - 1);
        const int32_t b = sub[static_cast<size_t>(j)];
        sub.erase(sub.begin() + j);
        const int32_t f = engine::Random::Range(0, static_cast<int32_t>(bag.size()));
        expected[a] = expected[b] = bag[static_cast<size_t>(f)];
        bag.erase(bag.begin() + f);
    }

    engine::Random::InitState(7);
    EXPECT_TRUE(RandomGame::Random(data));
    for (auto& t : data._Queen) {
        EXPECT_EQ(t._UrlID, expected[t._Key]) << t._Key;
        EXPECT_EQ(t._STATUS(), MAHJONG_STATUS::NONE);
    }
    EXPECT_FALSE(RandomGame::_IsRandom);
    EXPECT_TRUE(RandomGame::_RandomRecycles.empty());
    // Dealt cells are marked as lifted during the deal; reading 10 again shows that the mark was
    // taken back.
    EXPECT_EQ(data.GetID(0, 0, 0), 10);
}

TEST_F(Deal, ALastStackedPairRetriesFiveTimesThenStops) {
    TestLevel level;
    level.Add(0, 3, 3).Add(1, 3, 3);
    level.Load(data);
    // The upper tile is the lone free one and one gray tile remains, an odd number, so attempts 0
    // to 4 restart. Attempt 5 equals kLastRetryAttempt and ends the deal with nothing paired,
    // hence false.
    EXPECT_FALSE(RandomGame::Random(data));
    // Restarts caused by a lone free tile are not logged; this message belongs to refused
    // overlaps.
    EXPECT_EQ(logs["IS_ADD_RESET"], 0);
    // Both got one face, so the pair looks like a pair when the end rule takes it.
    EXPECT_EQ(data.FindKey(303)->_UrlID, data.FindKey(10303)->_UrlID);
    EXPECT_EQ(data.FindKey(303)->_STATUS(), MAHJONG_STATUS::GRAY);
    EXPECT_EQ(data.FindKey(10303)->_STATUS(), MAHJONG_STATUS::NONE);
}

TEST_F(Deal, AnOverlapAcrossAnEmptyLayerRestartsUntilTheBound) {
    TestLevel level;
    // Nothing on layer 1 blocks the lower tile, so both are free, yet they share a column and
    // their rows differ by 1, so IsAdd refuses the pair.
    level.Add(0, 3, 3).Add(2, 3, 4);
    level.Load(data);
    EXPECT_TRUE(RandomGame::IsAdd(*data.FindKey(303), *data.FindKey(20304)));
    EXPECT_TRUE(RandomGame::Random(data));
    // Attempts 0 to 19 each log one restart; attempt 20 deals the overlapping pair anyway.
    EXPECT_EQ(logs["IS_ADD_RESET"], RandomGame::kMaxAttempts);
    // A redraw needs a second candidate, and after the first tile is taken a single key is left.
    EXPECT_EQ(logs["IS_ADD_RANDOM"], 0);
    EXPECT_EQ(data.FindKey(303)->_UrlID, data.FindKey(20304)->_UrlID);
}

TEST_F(Deal, OverlapTest) {
    auto tile = [](int32_t layer, int32_t x, int32_t y, int32_t s) {
        MahjongTile t;
        t.SetValue(layer, x, y, s);
        return t;
    };
    // A pair is refused when the layers differ, the rows are at most 1 apart and the tiles share a
    // column or are shifted toward each other. The gap between the layers plays no part.
    struct Case {
        MahjongTile a, b;
        bool refused;
    } cases[] = {
        {tile(0, 3, 3, 10), tile(2, 3, 2, 1), true},
        {tile(0, 3, 3, 10), tile(0, 3, 3, 10), false},   // same layer
        {tile(0, 3, 3, 10), tile(2, 3, 5, 10), false},   // two rows apart
        {tile(0, 3, 3, 10), tile(2, 2, 3, 1), true},     // shifted from the left
        {tile(0, 3, 3, 10), tile(2, 2, 3, 10), false},
        {tile(0, 3, 3, 1), tile(2, 4, 4, 10), true},     // aligned on the right
        {tile(0, 3, 3, 1), tile(2, 2, 3, 10), false},
    };
    for (const Case& c : cases) EXPECT_EQ(RandomGame::IsAdd(c.a, c.b), c.refused) << c.b._Key;
}

TEST_F(Deal, MoreThan84TilesRefillTheBag) {
    TestLevel level;
    for (int32_t x = 0; x <= 16; x += 2)
        for (int32_t y = 0; y <= 14; y += 2) level.Add(0, x, y);
    // The base has 9 columns of 8 tiles, 72 in all; these 14 bring the board to 86, or 43 pairs.
    for (int32_t i = 0; i < 14; ++i) level.Add(1, 2 * (i % 7), 2 * (i / 7));
    level.Load(data);
    ASSERT_EQ(data._Queen.size(), 86u);
    engine::Random::InitState(3);
    EXPECT_TRUE(RandomGame::Random(data));
    std::map<int32_t, int32_t> counts = FaceCounts();
    EXPECT_EQ(counts.size(), 42u);
    int fours = 0;
    for (auto& [face, n] : counts) {
        EXPECT_TRUE(n == 2 || n == 4) << face;
        fours += n == 4;
    }
    // The bag holds 42 faces, so pair 43 comes from a refilled bag and repeats one: 41 faces on 2
    // tiles and one on 4 make 86.
    EXPECT_EQ(fours, 1);
}

TEST_F(Deal, ADealtPyramidCanBeCleared) {
    TestLevel level;
    for (int32_t x = 0; x < 6; ++x)
        for (int32_t y = 0; y <= 8; y += 2) level.Add(0, x, y);
    // The middle layer is shifted and sits on odd rows, so its tiles each lie across several tiles
    // of the base. The three layers hold 30, 15 and 3 tiles, an even 48.
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 1; y <= 5; y += 2) level.Add(1, x, y, 1);
    for (int32_t x = 1; x < 4; ++x) level.Add(2, x, 3);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        level.Load(data);
        engine::Random::InitState(seed);
        ASSERT_TRUE(RandomGame::Random(data)) << seed;
        for (auto& t : data._Queen) {
            // The status is worked out again on a copy, so a stale status left behind by the deal
            // shows up as a difference.
            MahjongTile fresh = t;
            data.SetStatus(fresh);
            EXPECT_EQ(t._STATUS(), fresh._STATUS()) << t._Key;
        }
        std::set<std::string> dead;
        EXPECT_TRUE(Solve(data, dead)) << seed;
    }
}

TEST_F(Deal, AShuffleDealsOnlyWhatIsLeft) {
    TestLevel level;
    for (int32_t x = 0; x <= 10; x += 2) level.Add(0, x, 0);
    level.Load(data);
    engine::Random::InitState(11);
    ASSERT_TRUE(RandomGame::Random(data));
    // Remove the first pair with equal faces.
    int32_t first = -1, second = -1;
    // Comparing keys keeps a tile from matching itself, and the test on first keeps the earliest
    // pair found.
    for (auto& a : data._Queen)
        for (auto& b : data._Queen)
            if (first < 0 && a._Key < b._Key && a._UrlID == b._UrlID) first = a._Key, second = b._Key;
    data._ClickMahjong(first);
    data._ClickMahjong(second);
    const int32_t removedFace = data.FindKey(first)->_UrlID;
    ASSERT_TRUE(Hnits::Hnit(data));
    int32_t selected = -1;
    for (auto& t : data._Queen)
        if (t._STATUS() == MAHJONG_STATUS::HINT) selected = t._Key;
    // Selecting a hinted tile covers the order inside ExChange: dropping a selection can bring a
    // hint back, so hints are cleared after it.
    data._ClickMahjong(selected);
    ASSERT_NE(data._Select, nullptr);

    EXPECT_TRUE(RandomGame::ExChange(data));
    EXPECT_EQ(data._Select, nullptr);
    std::map<int32_t, int32_t> counts;
    for (auto& t : data._Queen) {
        // Removed tiles take no part in the new deal and keep their old face.
        if (t._Key == first || t._Key == second) {
            EXPECT_EQ(t._STATUS(), MAHJONG_STATUS::HIDE);
            EXPECT_EQ(t._UrlID, removedFace);
            continue;
        }
        EXPECT_EQ(t._STATUS(), MAHJONG_STATUS::NONE);
        ++counts[t._UrlID];
    }
    // Four tiles are left, so two pairs, and a full bag does not repeat a face within two draws.
    EXPECT_EQ(counts.size(), 2u);
    for (auto& [face, n] : counts) EXPECT_EQ(n, 2);
}
