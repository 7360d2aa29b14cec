#include <gtest/gtest.h>

#include "engine/Log.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/TestLevel.h"

using namespace Mahjong;

namespace {

class Pairs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        TestLevel level;
        // Four free tiles with faces 1 2 1 2, and a blocked 2 under a 3.
        level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0).Add(0, 6, 0).Add(0, 8, 0).Add(1, 8, 0);
        level.Load(data);
        const int32_t faces[][2] = {{0, 1}, {200, 2}, {400, 1}, {600, 2}, {800, 2}, {10800, 3}};
        for (auto& f : faces) data.FindKey(f[0])->SetID(f[1]);
        data._OnWin = [this] { ++wins; };
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
    MAHJONG_STATUS S(int32_t key) { return data.FindKey(key)->_STATUS(); }
    MahjongData data;
    int wins = 0;
};

}  // namespace

TEST_F(Pairs, HintsTakeTheFirstPairNotYetHinted) {
    EXPECT_TRUE(Hnits::CanMatch(data));
    ASSERT_TRUE(Hnits::Hnit(data));
    EXPECT_EQ(S(0), MAHJONG_STATUS::HINT);
    EXPECT_EQ(S(400), MAHJONG_STATUS::HINT);
    ASSERT_TRUE(Hnits::Hnit(data));
    EXPECT_EQ(S(200), MAHJONG_STATUS::HINT);
    EXPECT_EQ(S(600), MAHJONG_STATUS::HINT);
    EXPECT_EQ(S(800), MAHJONG_STATUS::GRAY);  // a blocked tile never counts
    EXPECT_FALSE(Hnits::CanHnit(data));
    EXPECT_FALSE(Hnits::Hnit(data));
    EXPECT_TRUE(Hnits::CanMatch(data));
    data.SetHintNull();
    EXPECT_EQ(S(0), MAHJONG_STATUS::NONE);
}

TEST_F(Pairs, BombsTakeHintedAndSelectedTilesAndCanWin) {
    Hnits::Hnit(data);
    Hnits::Hnit(data);
    const int32_t before = Hnits::_Index;
    auto pair = Hnits::Boom(data);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(*pair, std::make_pair(0, 400));
    EXPECT_EQ(S(0), MAHJONG_STATUS::HIDE);
    EXPECT_EQ(data.GetID(0, 4, 0), 0);
    EXPECT_EQ(Hnits::_Index, before + 1);

    data._ClickMahjong(200);  // selected, still bombed
    EXPECT_EQ(Hnits::Boom(data), std::make_pair(200, 600));
    // The 3 on top is alone with the 2 under it: no pair for a bomb.
    EXPECT_FALSE(Hnits::Boom(data).has_value());
    EXPECT_EQ(wins, 0);

    EXPECT_FALSE(Hnits::SetBoom(data, 800, 4242));
    EXPECT_EQ(S(800), MAHJONG_STATUS::GRAY);
    EXPECT_TRUE(Hnits::SetBoom(data, 800, 10800));
    EXPECT_TRUE(data._Win);
    EXPECT_EQ(wins, 1);
}

// A tile selected while the bomb takes another pair is still selected: its
// partner matches it, and tapping it again deselects it.
TEST_F(Pairs, ASelectionSurvivesABombOfAnotherPair) {
    int pengs = 0;
    data._OnPeng = [&pengs](int32_t, int32_t) { ++pengs; };
    data._ClickMahjong(200);  // a 2
    ASSERT_EQ(Hnits::Boom(data), std::make_pair(0, 400));
    EXPECT_EQ(S(200), MAHJONG_STATUS::SELECT);
    ASSERT_EQ(data._Select, data.FindKey(200));
    data._ClickMahjong(600);  // its partner
    EXPECT_EQ(pengs, 1);
    EXPECT_EQ(S(200), MAHJONG_STATUS::HIDE);
    EXPECT_EQ(S(600), MAHJONG_STATUS::HIDE);

    // Deselecting after a bomb: the same tile tapped again.
    SetUp();
    data._ClickMahjong(200);
    Hnits::Boom(data);
    EXPECT_EQ(data._ClickMahjong(200)._Kind, MahjongTap::Kind::DESELECT);
    EXPECT_EQ(S(200), MAHJONG_STATUS::NONE);
    EXPECT_EQ(data._Select, nullptr);
}
