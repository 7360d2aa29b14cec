#include <gtest/gtest.h>

#include "app/BlocksTestRun.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsContinueWnd.h"
#include "games/blocks/ElsOverWnd.h"
#include "games/blocks/ToolsPanel.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "phone/ads/AdOverlay.h"

using namespace blocks_test;

namespace {

// The player watches the test video to its end and closes it.
void WatchVideo(app::AppDriver& d) {
    d.StepMs(5600);
    d.host().Tap(phone::AdOverlay::kCloseX + 10, phone::AdOverlay::kCloseY + 10);
    d.StepMs(200);
}

std::vector<std::pair<int, int>> AllCells() {
    std::vector<std::pair<int, int>> c;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) c.push_back({x, y});
    return c;
}

// A board full but for single holes, and four pieces of two cells: nothing fits.
std::map<std::string, BlocksRun::Value> Stuck(int32_t score, int32_t best) {
    std::vector<std::pair<int, int>> filled;
    for (auto [x, y] : AllCells())
        if (!(x % 3 == 0 && y % 3 == 0)) filled.push_back({x, y});
    return {{"ZfxDic", Board(filled, 1)}, {"ElsGroups_0", 4 * 256 + 2}, {"ElsGroups_1", 4 * 256 + 2},
            {"ElsGroups_2", 4 * 256 + 2},     {"ElsGroups_3", 4 * 256 + 2}, {"Els1010Score", score},
            {"MaxEls1010Score", best}};
}

// Closes a dialog by its panel's close button.
void CloseDialog(app::AppDriver& d, const std::string& wnd) {
    ASSERT_TRUE(d.TapPath(wnd + "/_BtmPanel/_CloseBtn")) << wnd;
    d.StepMs(1200);
}

}  // namespace

// A stuck game greys the board, shows the no-move notice, and (score not far
// below the best) offers the revive; a video revive brings three single cells
// that fit the holes, and the game goes on. The second end of the same game
// goes to the end window.
TEST(BlocksEnd, AStuckGameOffersOneReviveThenEnds) {
    BlocksRun run(Stuck(1000, 2000));
    auto& d = run.Open();
    EXPECT_TRUE(Els1010::_Inst->_Wnd->_IsGameOver);
    d.StepMs(2500);
    EXPECT_TRUE(Shown(d, "NullStep"));
    d.StepMs(4000);
    ASSERT_TRUE(Shown(d, "1010ContinueWnd"));
    EXPECT_TRUE(Els1010::_Inst->_IsContinued);
    ASSERT_TRUE(d.TapPath("1010ContinueWnd/_ContinueAdsBtn"));
    WatchVideo(d);
    d.StepMs(900);
    if (const char* f = std::getenv("PP_BLOCKS_SHOT_REVIVE")) d.Screenshot(f);
    d.StepMs(1600);
    EXPECT_FALSE(Shown(d, "1010ContinueWnd"));
    for (int s = 0; s < 3; ++s) {
        ElsGroupBase* p = Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)];
        ASSERT_TRUE(p) << s;
        EXPECT_EQ(p->_PoolType(), 0) << s;
    }
    EXPECT_FALSE(Els1010::_Inst->_Wnd->_IsGameOver);
    // The revive tray is not stored: the stored slots hold what was there before.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_0", -1), 0);
    // The storage box still holds its piece.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_3", -1), 4 * 256 + 2);

    // The same game ends again: straight to the end window.
    Msg::Send(MsgID::Over1010);
    d.StepMs(1500);
    EXPECT_FALSE(Shown(d, "1010ContinueWnd"));
    EXPECT_TRUE(Shown(d, "ElsGameOverWnd"));
    if (const char* f = std::getenv("PP_BLOCKS_SHOT_END")) d.Screenshot(f);
}

// The end of a game by score and best: protection first when the score is
// under half the best; declining a protection or a revive leads to the end
// window, through the best-score window when the game set the best.
TEST(BlocksEnd, TheEndOfAGameByScoreAndBest) {
    struct Case {
        const char* name;
        int32_t score, best;
        const char* first;
        bool bestWnd;
    };
    const Case cases[] = {
        {"far below the best", 900, 2000, "ElsScoreWnd", false},
        {"half the best", 1000, 2000, "1010ContinueWnd", false},
        {"the best itself", 2500, 2500, "1010ContinueWnd", true},
    };
    for (const Case& c : cases) {
        BlocksRun run({{"Els1010Score", c.score}, {"MaxEls1010Score", c.best}});
        auto& d = run.Open();
        Msg::Send(MsgID::Over1010);
        d.StepMs(1000);
        ASSERT_TRUE(Shown(d, c.first)) << c.name;
        // For a look at each dialog: PP_BLOCKS_SHOT_DIR=<folder>.
        if (const char* dir = std::getenv("PP_BLOCKS_SHOT_DIR")) d.Screenshot(std::string(dir) + "/" + c.first + ".png");
        CloseDialog(d, c.first);
        EXPECT_EQ(Shown(d, "HightScoreWnd"), c.bestWnd) << c.name;
        if (c.bestWnd) {
            if (const char* dir = std::getenv("PP_BLOCKS_SHOT_DIR")) d.Screenshot(std::string(dir) + "/HightScoreWnd.png");
            d.TapPath("HightScoreWnd");
            d.StepMs(1500);
        }
        EXPECT_TRUE(Shown(d, "ElsGameOverWnd")) << c.name;
        EXPECT_FALSE(Els1010::_Inst->_IsContinued && c.first == std::string("ElsScoreWnd")) << c.name;
    }
}

// A protection taken keeps the score for the next game, which starts on an
// empty board; a new game from the end window starts from 0.
TEST(BlocksEnd, ProtectionKeepsTheScoreAndTheEndWindowStartsAgain) {
    BlocksRun run({{"ZfxDic", Board(Cross(), 2)}, {"Els1010Score", 900}, {"MaxEls1010Score", 2000}});
    auto& d = run.Open();
    Msg::Send(MsgID::Over1010);
    d.StepMs(1000);
    ASSERT_TRUE(Shown(d, "ElsScoreWnd"));
    ASSERT_TRUE(d.TapPath("ElsScoreWnd/_WatchBtn"));
    WatchVideo(d);
    d.StepMs(1500);
    EXPECT_FALSE(Shown(d, "ElsScoreWnd"));
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 900);
    EXPECT_EQ(ElsParams::_LogScoreNum, 900);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_TRUE(Shown(d, "1010AddOneWnd"));

    Msg::Send(MsgID::Open1010OverWnd);
    d.StepMs(1500);
    ASSERT_TRUE(d.TapPath("ElsGameOverWnd/StartBtn"));
    d.StepMs(3000);
    EXPECT_FALSE(Shown(d, "ElsGameOverWnd"));
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 0);
    EXPECT_TRUE(Shown(d, "1010AddOneWnd"));
}

// Stuck dealt pieces with an empty storage box: with 5 coins the game goes on
// and the box is shown as the way out. With fewer than 5 coins the box
// refuses a dropped piece, which slides home, and the same tray ends the game.
TEST(BlocksEnd, StuckPiecesWithCoinsPointToTheStorageBox) {
    auto seed = Stuck(100, 2000);
    seed.erase("ElsGroups_3");
    BlocksRun run(seed);
    auto& d = run.Open();
    d.StepMs(100);
    EXPECT_FALSE(Els1010::_Inst->_Wnd->_IsGameOver);
    EXPECT_EQ(Els1010::_Inst->_Wnd->_ToolsPanel->GetPushBlock(), 2);

    // Down to 4 coins, the box cannot be paid for: a drop there is refused.
    Msg::UseCoin(Msg::GetCoins() - 4);
    run.DragTo(kSlot0X, kSlotY, 616, 1110);
    run.Release(616, 1110);
    d.StepMs(500);
    EXPECT_EQ(Msg::GetCoins(), 4);
    EXPECT_FALSE(Els1010::_Inst->_Wnd->GetGroup(3));
    EXPECT_TRUE(Els1010::_Inst->_Wnd->GetGroup(0));
    Msg::Send(MsgID::Refash1010Group);
    EXPECT_TRUE(Els1010::_Inst->_Wnd->_IsGameOver);
}
