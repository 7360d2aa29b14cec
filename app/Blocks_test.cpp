#include <gtest/gtest.h>

#include "app/BlocksTestRun.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "gui/GObject.h"

using namespace blocks_test;

// From the main window: a single cell dragged into the corner completes a
// column and a row; both clear, the score and best rise by 10 + 300 and the
// stored board is empty again.
TEST(BlocksApp, OpensFromTheMainWindowAndADropClearsTwoLines) {
    BlocksRun run({{"ZfxDic", Board(Cross(), 3)},
                   {"ElsGroups_0", 2 * 256 + 0 + 1},
                   {"ElsGroups_1", 4 * 256 + 1 + 1},
                   {"ElsGroups_2", 5 * 256 + 1 + 1}});
    auto& d = run.Open();
    ASSERT_TRUE(d.Find("1010AddOneWnd"));
    ASSERT_TRUE(Els1010::_Inst);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 18);

    auto [fx, fy] = FingerForCell(0, 9);
    run.DragTo(kSlot0X, kSlotY, fx, fy);
    // The preview: both lines, the target cell with them, show what the drop would clear.
    for (auto [x, y] : {std::pair{0, 9}, std::pair{5, 9}, std::pair{0, 0}})
        EXPECT_EQ(Els1010::_Inst->_Board.At(x, y)._Status, ElsStatus::READY_BOM) << x << "," << y;
    run.Shot("PP_BLOCKS_SHOT_DRAG");
    run.Release(fx, fy);
    d.StepMs(650);
    run.Shot("PP_BLOCKS_SHOT_CLEAR");
    d.StepMs(1300);

    IMsgRst* score = Msg::Send(MsgID::ElsScore);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->_I(), 310);
    EXPECT_EQ(Msg::Send(MsgID::ElsMaxScore)->_I(), 310);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(FilledIn(PlayerPrefsMgr::GetString("ZfxDic")), 0);
    EXPECT_EQ(d.Text("1010AddOneWnd/_ScoreLab"), "310");
    // The used slot is empty; the other two pieces stay.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_0", -1), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_1", -1), 4 * 256 + 2);
}

// A tap without a move lifts the piece and slides it home; a touch far from
// every slot picks nothing.
TEST(BlocksApp, ATapOrAStrayTouchPlacesNothing) {
    BlocksRun run({{"ElsGroups_0", 2 * 256 + 0 + 1}, {"ElsGroups_1", 4 * 256 + 2}, {"ElsGroups_2", 5 * 256 + 2}});
    auto& d = run.Open();
    d.host().Tap(kSlot0X, kSlotY);
    d.StepMs(800);
    d.host().Tap(360, 600);
    d.StepMs(800);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_0", -1), 2 * 256 + 1);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 0);
}

// Pause, home and back, and then a restart of the app: the same board and the
// same pieces in the same rotations come back.
TEST(BlocksApp, BoardAndTrayComeBackAfterHomeAndAfterARestartOfTheApp) {
    BlocksRun run;
    auto& d = run.Open();
    d.StepMs(200);
    ASSERT_TRUE(Els1010::_Inst && Els1010::_Inst->_Ctrl);
    auto tray = [] {
        std::array<std::pair<int32_t, int32_t>, 4> t{};
        for (int s = 0; s < 4; ++s)
            if (ElsGroupBase* p = Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)])
                t[static_cast<size_t>(s)] = {p->GetOnlyKey(), p->_RotateIndex};
        return t;
    };
    // Place the first piece wherever it first fits.
    ElsGroupBase* first = Els1010::_Inst->_Ctrl->_Groups[0];
    ASSERT_TRUE(first);
    auto at = Els1010::_Inst->_Board.FirstFit(first->_OffSet());
    ASSERT_TRUE(at);
    Els1010::_Inst->_Board.PlaceAt(first->_OffSet(), first->_ColorIndex, at->x, at->y);
    Msg::Send(MsgID::ElsAddScore, 10, 0, 0);
    Msg::Send(MsgID::RefashButtom, 0);
    d.StepMs(500);
    const std::string board = Els1010::_Inst->_Board.SaveData();
    const auto before = tray();
    EXPECT_GT(Els1010::_Inst->_Board.CountFilled(), 0);

    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.Find("1010PauseWnd"));
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_HomeBtn"));
    d.StepMs(3000);
    auto main = d.Find("MainWnd");
    ASSERT_TRUE(main && main->visible());
    EXPECT_FALSE(Els1010::_Inst->_IsStart);

    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/2"));
    d.StepMs(1000);
    EXPECT_EQ(Els1010::_Inst->_Board.SaveData(), board);
    EXPECT_EQ(tray(), before);

    run.Open();
    EXPECT_EQ(Els1010::_Inst->_Board.SaveData(), board);
    EXPECT_EQ(tray(), before);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 10);
}

// A stored board and tray outside the format: a log line each, a clean board
// and a freshly dealt tray.
TEST(BlocksApp, ADamagedStoredGameOpensCleanWithALogLine) {
    BlocksRun run({{"ZfxDic", std::string("{\"keys\":[1,2")}, {"ElsGroups_0", 21}, {"ElsGroups_1", 9 * 256 + 1}});
    int warnings = 0;
    const int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel) {
        if (m.find("Blocks:") != std::string::npos || m.find("saved block board") != std::string::npos) ++warnings;
    });
    auto& d = run.Open();
    d.StepMs(300);
    engine::Log::RemoveCallback(id);
    EXPECT_GE(warnings, 3);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)]) << s;
    ASSERT_TRUE(d.Find("1010AddOneWnd"));
}

// The pause window of the block game: continue goes on, restart starts an
// empty board with the score at 0.
TEST(BlocksApp, PauseContinuesAndRestarts) {
    BlocksRun run({{"ZfxDic", Board(Cross(), 3)}, {"Els1010Score", 420}, {"MaxEls1010Score", 900}});
    auto& d = run.Open();
    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_ContinueBtn"));
    d.StepMs(800);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 18);
    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_RestartBtn"));
    d.StepMs(1500);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 0);
    EXPECT_EQ(Msg::Send(MsgID::ElsMaxScore)->_I(), 900);
    EXPECT_EQ(PlayerPrefsMgr::GetString("ZfxDic"), "");
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)]) << s;
}

// The reward bar pays when it fills: the coins are credited at once (the
// flying coins only show them), and the bar starts the next level empty; a
// partly filled bar comes back as it was.
TEST(BlocksApp, TheRewardBarPaysAtOnceAndKeepsItsLevel) {
    BlocksRun run({{"Coins_Num", 0}, {"Coins_Num_Value", 9995}, {"ElsGroups_0", 2 * 256 + 1},
                   {"ElsGroups_1", 4 * 256 + 2}, {"ElsGroups_2", 5 * 256 + 2}});
    auto& d = run.Open();
    const int32_t coins = Msg::GetCoins();
    auto [fx, fy] = FingerForCell(3, 3);
    run.DragTo(kSlot0X, kSlotY, fx, fy);
    run.Release(fx, fy);
    // The drop lands after 0.35 s; the coins are there before any coin has flown.
    d.StepMs(400);
    EXPECT_EQ(Msg::GetCoins(), coins + 10);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins_Num", -1), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins_Num_Value", -1), 0);
    // Leaving while the coins fly loses nothing and pays nothing twice.
    Msg::Send(MsgID::Close1010);
    d.StepMs(3000);
    EXPECT_EQ(Msg::GetCoins(), coins + 10);

    // A restart from outside the game clears the stored board and bar without its views.
    Msg::Send(MsgID::Restart1010, 0);
    d.StepMs(500);
    EXPECT_TRUE(Shown(d, "1010AddOneWnd"));
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins_Num", -1), 0);
}
