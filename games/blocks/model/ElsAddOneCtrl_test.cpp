#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "games/blocks/model/Av7Day.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGroupPool.h"

namespace {

class ElsTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Av7Day::AvData(0, "", 0, "");
        engine::Random::InitState(11);
        tray._Store = [this](int32_t slot, int32_t value) { stored[ElsAddOneCtrl::SlotKey(slot)] = value; };
    }
    // Put a piece of the shape straight into a slot.
    void Put(int32_t slot, int32_t type, int32_t rotation = 0) {
        tray._Groups[slot] = pool.Get(type);
        tray._Groups[slot]->_RotateIndex = rotation;
    }
    // Full except isolated holes, where only a single cell fits.
    static ElsBoard Holes() {
        ElsBoard b;
        for (int32_t x = 0; x < 10; ++x)
            for (int32_t y = 0; y < 10; ++y)
                if ((x + y) % 2 == 1) b.At(x, y)._Status = ElsStatus::FILL;
        return b;
    }

    ElsGroupPool pool;
    ElsAddOneCtrl tray{pool};
    std::map<std::string, int32_t> stored;
    ElsBoard empty;
};

}  // namespace

TEST_F(ElsTrayTest, DealsOnlyWhenTheDealtSlotsAreEmpty) {
    EXPECT_TRUE(tray.NeedRefashNewGroup());
    EXPECT_TRUE(tray.OnUpdate(empty, 0));
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(tray._Groups[slot]);
        EXPECT_EQ(stored.at("ElsGroups_" + std::to_string(slot)), tray._Groups[slot]->GetOnlyKey());
    }
    EXPECT_FALSE(tray._Groups[3]);
    EXPECT_FALSE(stored.count("ElsGroups_3"));
    ElsGroupBase* second = tray._Groups[1];
    EXPECT_FALSE(tray.OnUpdate(empty, 0));

    // Using a slot while others hold pieces only asks for new views.
    EXPECT_TRUE(tray.RefashButtom(0, empty, 0));
    EXPECT_FALSE(tray._Groups[0]);
    EXPECT_EQ(stored.at("ElsGroups_0"), 0);
    EXPECT_EQ(tray._Groups[1], second);
    EXPECT_TRUE(tray.RefashButtom(1, empty, 0));
    // The last dealt piece used: three new ones in the same step.
    EXPECT_TRUE(tray.RefashButtom(2, empty, 0));
    EXPECT_FALSE(tray.NeedRefashNewGroup());

    // A piece in the storage box does not hold back a deal.
    ElsAddOneCtrl other{pool};
    other._Groups[3] = pool.Get(0);
    EXPECT_TRUE(other.OnUpdate(empty, 0));
    EXPECT_TRUE(other._Groups[0] && other._Groups[3]);
}

TEST_F(ElsTrayTest, DealOnABoardWhereNothingFitsSpendsTheBudgetOnce) {
    const ElsBoard board = Holes();
    // At score 0 no single cell is drawn, so no draw can fit.
    ASSERT_TRUE(tray.RefashButtom(-1, board, 0));
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(tray._Groups[slot]);
        EXPECT_EQ(ElsAddOneCtrl::CheckCanPush(*tray._Groups[slot], board), -1);
        EXPECT_EQ(stored.at(ElsAddOneCtrl::SlotKey(slot)), tray._Groups[slot]->GetOnlyKey());
    }
    ElsGameOverResult r = tray.GameOver(board, false, true);
    EXPECT_EQ(r.count, 3);
    EXPECT_TRUE(r.over);
}

TEST_F(ElsTrayTest, RedrawsUntilTheFirstSlotsFit) {
    // Only the 1x2 bar (vertical or horizontal) and smaller fit here.
    ElsBoard board = Holes();
    board.At(0, 0)._Status = ElsStatus::NONE;
    board.At(0, 1)._Status = ElsStatus::NONE;
    board.At(1, 0)._Status = ElsStatus::NONE;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        tray.Reset(4);
        tray.OnUpdate(board, 0);
        EXPECT_EQ(ElsAddOneCtrl::CheckCanPush(*tray._Groups[0], board), 1) << seed;
        EXPECT_EQ(ElsAddOneCtrl::CheckCanPush(*tray._Groups[1], board), 1) << seed;
    }
}

TEST_F(ElsTrayTest, NoMoveCountOverTheFourSlots) {
    const ElsBoard board = Holes();  // only single cells fit
    struct Case {
        const char* name;
        int32_t types[4];  // -1 empty
        bool pushD;
        int32_t count;
        bool over;
        int32_t demo;
    };
    const Case cases[] = {
        {"storage piece fits", {2, 3, 4, 0}, false, 2, false, -1},
        {"nothing fits, box paid for", {2, 3, 4, -1}, true, 3, false, 2},
        {"nothing fits, too few coins", {2, 3, 4, -1}, false, 3, true, -1},
        {"storage piece stuck too", {2, 3, 4, 8}, true, 4, true, -1},
        {"one dealt piece fits", {2, 0, 4, -1}, false, 1, false, -1},
        {"two used, last stuck", {-1, -1, 4, -1}, false, 3, true, -1},
        {"all dealt slots empty", {-1, -1, -1, 4}, false, 4, false, -1},
        {"all empty", {-1, -1, -1, -1}, false, 3, false, -1},
    };
    for (const Case& c : cases) {
        tray.Reset(4);
        for (int32_t slot = 0; slot < 4; ++slot)
            if (c.types[slot] >= 0) Put(slot, c.types[slot]);
        ElsGameOverResult r = tray.GameOver(board, c.pushD, true);
        EXPECT_EQ(r.count, c.count) << c.name;
        EXPECT_EQ(r.over, c.over) << c.name;
        EXPECT_EQ(r.demoSlot, c.demo) << c.name;
    }
    // The demonstration needs a storage box that takes pieces.
    tray.Reset(4);
    Put(0, 2);
    Put(1, 3);
    EXPECT_EQ(tray.GameOver(board, true, false).demoSlot, -1);
    EXPECT_EQ(tray.GameOver(board, true, true).demoSlot, 1);
    EXPECT_TRUE(tray.GameOver(board, true, true).stuck[1]);
    EXPECT_FALSE(tray.GameOver(board, true, true).stuck[2]);
}

TEST_F(ElsTrayTest, StorageMoveStoresBothSlots) {
    Put(1, 14);
    tray._Groups[1]->_ColorIndex = 3;
    tray.OnSwitchButtom(1, 3);
    EXPECT_FALSE(tray._Groups[1]);
    ASSERT_TRUE(tray._Groups[3]);
    EXPECT_EQ(stored.at("ElsGroups_1"), 0);
    EXPECT_EQ(stored.at("ElsGroups_3"), 783);
    // Using the stored piece empties the box without a deal.
    Put(0, 1);
    EXPECT_TRUE(tray.RefashButtom(3, empty, 0));
    EXPECT_FALSE(tray._Groups[3]);
    EXPECT_FALSE(tray._Groups[1]);
    EXPECT_EQ(stored.at("ElsGroups_3"), 0);

    engine::Log::SetConsoleEnabled(false);
    stored.clear();
    tray.OnSwitchButtom(2, 3);  // nothing to move
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(stored.empty());
}

TEST_F(ElsTrayTest, RestoresTheStoredTray) {
    std::map<std::string, int32_t> rotations;
    tray._StoreRotate = [&](int32_t slot, int32_t r) { rotations[ElsAddOneCtrl::RotateKey(slot)] = r; };
    // Values outside the format: type code 0 and -1, shape 20, colour 9, negative, above 16 bits.
    for (int32_t bad : {256, 255, 21, 9 * 256 + 1, -5, 1 << 17}) {
        engine::Log::SetConsoleEnabled(false);
        tray.InitButtom({bad, 0, 0, 0});
        engine::Log::SetConsoleEnabled(true);
        EXPECT_FALSE(tray._Groups[0]) << bad;
    }
    // A T of colour 3 in rotation 2; a rotation outside the shape's reads as 0.
    engine::Log::SetConsoleEnabled(false);
    tray.InitButtom({783, 0, 0, 2 * 256 + 5}, {2, 0, 0, 7});
    engine::Log::SetConsoleEnabled(true);
    ASSERT_TRUE(tray._Groups[0]);
    EXPECT_EQ(tray._Groups[0]->_PoolType(), 14);
    EXPECT_EQ(tray._Groups[0]->_ColorIndex, 3);
    EXPECT_EQ(tray._Groups[0]->_RotateIndex, 2);
    ASSERT_TRUE(tray._Groups[3]);
    EXPECT_EQ(tray._Groups[3]->_PoolType(), 4);
    EXPECT_EQ(tray._Groups[3]->_RotateIndex, 0);
    EXPECT_TRUE(stored.empty());

    // Restoring again returns the pieces first: the same objects come back
    // and nothing is left lent out twice.
    ElsGroupBase* t = tray._Groups[0];
    tray.InitButtom({783, 0, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(tray._Groups[0], t);
    EXPECT_EQ(t->_RotateIndex, 1);
    EXPECT_EQ(pool.IdleCount(14), 0);
    EXPECT_EQ(pool.IdleCount(4), 1);

    // A deal stores every piece's rotation with it.
    tray.Reset(4);
    tray.RefashButtom(-1, empty, 0);
    for (int32_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(rotations[ElsAddOneCtrl::RotateKey(slot)], tray._Groups[slot]->_RotateIndex);
}

TEST_F(ElsTrayTest, ReviveAndTutorialTraysAreNotStored) {
    Put(0, 5);
    Put(2, 13);
    stored.clear();
    tray.Get3Block();
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(tray._Groups[slot]);
        EXPECT_EQ(tray._Groups[slot]->_PoolType(), 0);
    }
    // The replaced pieces' slots were stored as empty; the new cells were not stored.
    EXPECT_EQ(stored, (std::map<std::string, int32_t>{{"ElsGroups_0", 0}, {"ElsGroups_2", 0}}));
    tray.Get3Block({3, 4, 5});
    EXPECT_EQ(tray._Groups[2]->_PoolType(), 5);
}
