#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/game/GameCoreBase.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceDragMgr.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/testing/DiceUiRun.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

// Another game's manager, to see who a broadcast pause or play wakes.
struct OtherGame : GameCoreBase {
    OtherGame() { InitMgr(); }
};

// One run of the app's dice game over a data folder: host, toolkit, bus,
// window root and the dice manager, as the registry would make them.
struct DiceRun : uitest::DiceUiRun {
    explicit DiceRun(const fs::path& data) : DiceUiRun(data, 5) {
        other = std::make_unique<OtherGame>();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::PlayClipSound, MsgID::OpenMergeWnd, MsgID::OpenDiceNullStep, MsgID::OpenPauseWnd});
    }
    // The cache goes to the store as when the app quits.
    ~DiceRun() override { PlayerPrefsMgr().OnApplicationQuit(); }
    void Open() {
        Msg::Send(MsgID::OpenDiceWnd);
        host->StepMs(500);
    }
    // Drags from the piece area so that the piece's first slot ends over the cell.
    void DragTo(int32_t key, bool release = true) {
        const float fx = 104 + 128.0f * static_cast<float>(key / 100), fy = 294 + 128.0f * static_cast<float>(key % 100) + 150;
        host->PointerDown(360, 1030);
        host->StepFrames(2);
        for (int i = 1; i <= 10; ++i) {
            host->PointerMove(360 + (fx - 360) * static_cast<float>(i) / 10, 1030 + (fy - 1030) * static_cast<float>(i) / 10);
            host->StepFrames(1);
        }
        if (!release) return;
        host->PointerUp(fx, fy);
        host->StepFrames(1);
    }
    int32_t CountDice() { return game()._Board.Count(); }

    std::unique_ptr<OtherGame> other;
    std::unique_ptr<BusProbe> probe;
};

class DiceWindowTest : public ::testing::Test {
protected:
    uitest::TempDir data{"dice"};
};

// A single that completes a row of three: it lands, holds input, merges 0.1 s
// later with its sound, saves when the chain ends and frees input 0.5 s later.
TEST_F(DiceWindowTest, DropLandsAndMergesStepByStep) {
    DiceRun run(data);
    run.Open();
    const DiceInfo piece = run.game()._Current(false);
    ASSERT_TRUE(piece.single);
    const int32_t v = piece.a;
    run.game()._Board.SetValue(4, v, Dice::SUPER_DICE::NONE, 0);
    run.game()._Board.SetValue(104, v, Dice::SUPER_DICE::NONE, 0);
    run.Open();  // shows the arranged board
    const int32_t score0 = run.game()._Data._Score();

    run.DragTo(204);
    run.host->StepMs(60);  // the copy lands
    EXPECT_EQ(run.CountDice(), 3);
    EXPECT_FALSE(Dice::GlobalData::_CanTouch());
    EXPECT_EQ(run.game()._Data._Score(), score0 + v);

    run.host->StepMs(150);  // the first step has merged
    ASSERT_EQ(run.CountDice(), 1);
    const Dice::BoardDie* merged = run.game()._Board.TryGetValue(204);
    ASSERT_NE(merged, nullptr);  // the die placed last is the target
    EXPECT_EQ(merged->_ID, v + 1);
    EXPECT_EQ(run.game()._Data._Score(), score0 + v + 3 * (1 << (v - 1)));
    EXPECT_EQ(run.probe->Of(MsgID::PlayClipSound).back(), "骰子-骰子合成");

    run.host->StepMs(550);  // the next step finds nothing: saved, check pending
    EXPECT_NE(PlayerPrefsMgr::GetString("_DICE_HISTORY").find("204"), std::string::npos);
    EXPECT_EQ(run.probe->Count(MsgID::OpenMergeWnd), 0u);
    EXPECT_FALSE(Dice::GlobalData::_CanTouch());

    run.host->StepMs(550);
    EXPECT_EQ(run.probe->Count(MsgID::OpenMergeWnd), 1u);
    EXPECT_TRUE(Dice::GlobalData::_CanTouch());
}

// Until the turn's end-of-turn check has run no new drag starts, so a drop
// never lands during a chain.
TEST_F(DiceWindowTest, DropDuringChainIsRefused) {
    DiceRun run(data);
    run.Open();
    const int32_t v = run.game()._Current(false).a;
    run.game()._Board.SetValue(4, v, Dice::SUPER_DICE::NONE, 0);
    run.game()._Board.SetValue(104, v, Dice::SUPER_DICE::NONE, 0);
    run.Open();
    run.DragTo(204);
    run.host->StepMs(300);  // mid-chain
    run.DragTo(400, false);
    EXPECT_FALSE(DiceDragMgr::inst().dragging());
    run.host->PointerUp(400, 400);
    run.host->StepMs(100);
    EXPECT_FALSE(run.game()._Board.ContainsKey(400));
    run.host->StepMs(1500);
    EXPECT_TRUE(Dice::GlobalData::_CanTouch());
    // Afterwards the next piece drags again.
    run.DragTo(400);
    run.host->StepMs(100);
    EXPECT_TRUE(run.game()._Board.ContainsKey(400));
}

// The drop that fills the board ends in exactly one no-move notice.
TEST_F(DiceWindowTest, FullBoardGivesOneEndOfTurnResult) {
    DiceRun run(data);
    run.Open();
    ASSERT_TRUE(run.game()._Current(false).single);
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y)
            if (x != 4 || y != 4)
                run.game()._Board.SetValue(Dice::DiceBoard::Key(x, y), (x + y) % 2 ? 3 : 4, Dice::SUPER_DICE::NONE, 0);
    run.Open();
    run.DragTo(404);
    run.host->StepMs(2500);
    EXPECT_EQ(run.CountDice(), 25);
    EXPECT_EQ(run.probe->Count(MsgID::OpenDiceNullStep), 1u);
    EXPECT_EQ(run.probe->Count(MsgID::OpenMergeWnd), 0u);
}

// The board and score come back in a new run over the same data folder; a
// save that cannot be read starts a fresh board.
TEST_F(DiceWindowTest, BoardSurvivesARestartAndABrokenSaveStartsFresh) {
    int32_t score = 0;
    {
        DiceRun run(data);
        run.Open();
        run.DragTo(202);
        run.host->StepMs(1500);
        ASSERT_TRUE(run.game()._Board.ContainsKey(202));
        score = run.game()._Data._Score();
        ASSERT_GT(score, 0);
    }
    {
        DiceRun run(data);
        run.Open();
        EXPECT_TRUE(run.game()._Board.ContainsKey(202));
        EXPECT_EQ(run.CountDice(), 1);
        EXPECT_EQ(run.game()._Data._Score(), score);
        EXPECT_TRUE(Dice::DiceDataMgr::ContainsKey(202));
        PlayerPrefsMgr::SetString("_DICE_HISTORY", "{\"keys\":[1,2");
    }
    {
        DiceRun run(data);
        run.Open();
        EXPECT_EQ(run.CountDice(), 0);
        EXPECT_EQ(run.game()._Data._Score(), 0);
        EXPECT_EQ(PlayerPrefsMgr::GetString("_DICE_HISTORY"), "");
        EXPECT_GT(run.game()._Data._HigthScore, 0);  // the best is kept
    }
}

// Leaving the dice game for the main window leaves it out of later pauses,
// and entering it resumes no other game.
TEST_F(DiceWindowTest, PauseAndPlayReachOnlyTheGameOnScreen) {
    DiceRun run(data);
    run.other->_Status(GameCoreBase::GameCoreStatus::STOP);
    run.Open();
    EXPECT_EQ(run.mgr->_Status(), GameCoreBase::GameCoreStatus::PLAYER);
    EXPECT_EQ(run.other->_Status(), GameCoreBase::GameCoreStatus::STOP);

    Msg::Send(MsgID::Pause);
    EXPECT_EQ(run.probe->Count(MsgID::OpenPauseWnd), 1u);
    Msg::Send(MsgID::OpenMain);  // home from the pause window

    run.other->Start(nullptr);
    Msg::Send(MsgID::Pause);
    Msg::Send(MsgID::Play);
    Msg::Send(MsgID::Pause);
    EXPECT_EQ(run.probe->Count(MsgID::OpenPauseWnd), 3u);
    EXPECT_NE(run.mgr->_Status(), GameCoreBase::GameCoreStatus::PLAYER);
    EXPECT_NE(run.mgr->_Status(), GameCoreBase::GameCoreStatus::STOP);
}

}  // namespace
