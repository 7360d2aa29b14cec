#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"

namespace fs = std::filesystem;

namespace {

// Board cell centres on screen; the piece rides 150 above the finger.
float CellX(int32_t key) { return 104 + 128.0f * static_cast<float>(key / 100); }
float CellY(int32_t key) { return 294 + 128.0f * static_cast<float>(key % 100); }

void Drag(app::AppDriver& d, float toX, float toY) {
    auto& h = d.host();
    h.PointerDown(360, 1030);
    h.StepFrames(2);
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(360 + (toX - 360) * static_cast<float>(i) / 10, 1030 + (toY - 1030) * static_cast<float>(i) / 10);
        h.StepFrames(1);
    }
    h.PointerUp(toX, toY);
    h.StepFrames(1);
}
// The piece's centre over a point of the board.
void DragPieceTo(app::AppDriver& d, float x, float y) { Drag(d, x, y + 150); }

void OpenDice(app::AppDriver& d) {
    d.StepMs(3000);
    d.DismissRateOffer();
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
    d.StepMs(1500);
}

bool Shown(const std::shared_ptr<gui::GComponent>& c) { return c && !c->isDisposed() && c->visible(); }

int32_t Page(app::AppDriver& d, const std::string& path, const char* ctrl) {
    auto o = d.Find(path);
    auto c = o && o->asCom() ? o->asCom()->GetController(ctrl) : nullptr;
    return c ? c->selectedIndex() : -1;
}

int32_t CellDim(app::AppDriver& d, int32_t key) {
    return Page(d, "DiceMain/_Desk/n" + std::to_string(5 * (key % 100) + key / 100), "guide");
}

}  // namespace

// A fresh install's first game: the hand, the arrow, the tap hint and the
// goal lead through three fixed pieces; other cells refuse them, the third
// must be turned once, and the fourth piece ends the tutorial.
TEST(DiceGuide, FreshInstallPlaysTutorialAByTheGuidedDrops) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    OpenDice(d);
    Dice::DiceGame* game = Dice::GameCenter::_Game;
    ASSERT_TRUE(game);
    ASSERT_TRUE(Dice::StaticTool::_IsGuideA());
    // The start window waits for the tutorial to end.
    EXPECT_FALSE(d.Find("GameStart"));
    EXPECT_TRUE(Dice::GuideManager::HandShown());
    ASSERT_TRUE(Shown(Dice::GuideManager::_Jiantou));
    ASSERT_TRUE(Shown(Dice::GuideManager::_GuideTap));
    EXPECT_EQ(Dice::GuideManager::_GuideCtrl->selectedIndex(), 0);
    EXPECT_EQ(Dice::GuideManager::_GuideTap->GetChild("tex1")->text(), "Drag the dice");
    EXPECT_EQ(d.Text("引导目标/title"), "Merge 3 equal dice to get a new one");
    EXPECT_EQ(Page(d, "DiceMain", "guide"), 1);
    EXPECT_EQ(CellDim(d, 201), 0);
    EXPECT_EQ(CellDim(d, 202), 1);

    // Piece 1, a single 1: another cell sends it back and the hand shows again.
    DragPieceTo(d, CellX(202), CellY(202));
    d.StepMs(800);
    EXPECT_EQ(game->_Board.Count(), 0);
    EXPECT_TRUE(Dice::GuideManager::HandShown());
    DragPieceTo(d, CellX(201), CellY(201));
    d.StepMs(1500);
    ASSERT_TRUE(game->_Board.ContainsKey(201));
    EXPECT_EQ(game->_Factory._Index, 2);

    // Piece 2, the pair (2, 1) side by side over 102 and 202.
    EXPECT_EQ(Dice::GuideManager::_GuideCtrl->selectedIndex(), 2);
    DragPieceTo(d, (CellX(102) + CellX(202)) / 2, CellY(202));
    d.StepMs(1500);
    ASSERT_TRUE(game->_Board.ContainsKey(102));
    ASSERT_TRUE(game->_Board.ContainsKey(202));

    // Piece 3, the pair (1, 3): it will not leave before it is turned, and a
    // refused drag shakes it with the fly-back sound.
    EXPECT_EQ(Dice::GuideManager::_GuideCtrl->selectedIndex(), 1);
    EXPECT_FALSE(Shown(Dice::GuideManager::_Jiantou));
    EXPECT_EQ(d.Text("引导目标/title"), "Merge 3 equal dice! Score high!");
    DragPieceTo(d, (CellX(301) + CellX(302)) / 2, (CellY(301) + CellY(302)) / 2);
    d.StepMs(800);
    EXPECT_EQ(game->_Board.Count(), 3);
    ASSERT_TRUE(d.TapPath("DiceMain/_Rotate/_Blank"));
    d.StepMs(500);
    EXPECT_EQ(game->_Current(true).type, 1);
    // A second turn is refused.
    ASSERT_TRUE(d.TapPath("DiceMain/_Rotate/_Blank"));
    d.StepMs(500);
    EXPECT_EQ(game->_Current(true).type, 1);
    EXPECT_TRUE(Shown(Dice::GuideManager::_Jiantou));
    DragPieceTo(d, CellX(301), (CellY(301) + CellY(302)) / 2);
    d.StepMs(2500);

    // Three 1s merged; the fourth piece ends the tutorial for good.
    EXPECT_FALSE(Dice::StaticTool::_IsGuideA());
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("_IsGuideA", 0), 1);
    // The board it leaves is in the store with the flag, not only in the cache.
    EXPECT_FALSE(engine::SettingsStore::Current().GetString("_DICE_HISTORY").empty());
    EXPECT_FALSE(Dice::GuideManager::HandShown());
    EXPECT_FALSE(Shown(Dice::GuideManager::_Jiantou));
    EXPECT_FALSE(Shown(Dice::GuideManager::_GuideTap));
    EXPECT_EQ(Page(d, "DiceMain", "guide"), 0);
    EXPECT_EQ(CellDim(d, 402), 0);
    EXPECT_EQ(game->_Data._Score(), 11);
    d.StepMs(3500);
    EXPECT_FALSE(Shown(Dice::GuideManager::_GuideText));
}

// Quitting during the first tutorial starts it over on an empty board, from a
// score of 0, so retries never pile up score.
TEST(DiceGuide, RestartedTutorialAStartsFromAResetScore) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("pp-guide-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        app::AppDriver d(data.string(), 7);
        OpenDice(d);
        DragPieceTo(d, CellX(201), CellY(201));
        d.StepMs(2000);
        ASSERT_EQ(Dice::GameCenter::_Game->_Data._Score(), 1);
    }
    {
        app::AppDriver d(data.string(), 7);
        OpenDice(d);
        Dice::DiceGame* game = Dice::GameCenter::_Game;
        ASSERT_TRUE(Dice::StaticTool::_IsGuideA());
        EXPECT_EQ(game->_Board.Count(), 0);
        EXPECT_EQ(game->_Data._Score(), 0);
        EXPECT_EQ(game->_Factory._Index, 1);
        DragPieceTo(d, CellX(201), CellY(201));
        d.StepMs(2000);
        EXPECT_EQ(game->_Data._Score(), 1);
    }
    fs::remove_all(data);
    engine::Log::SetConsoleEnabled(true);
}
