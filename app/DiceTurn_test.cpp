#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceGuide.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

float CellX(int32_t key) { return 104 + 128.0f * static_cast<float>(key / 100); }
float CellY(int32_t key) { return 294 + 128.0f * static_cast<float>(key % 100); }

// Drags from the piece area so that the piece's centre ends over (x, y); the
// piece rides 150 above the finger.
void DragPieceTo(app::AppDriver& d, float x, float y) {
    auto& h = d.host();
    const float toY = y + 150;
    h.PointerDown(360, 1030);
    h.StepFrames(2);
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(360 + (x - 360) * static_cast<float>(i) / 10, 1030 + (toY - 1030) * static_cast<float>(i) / 10);
        h.StepFrames(1);
    }
    h.PointerUp(x, toY);
    h.StepFrames(1);
}

// Boots with the first tutorial behind the player and opens the dice game.
Dice::DiceGame& OpenDice(app::AppDriver& d) {
    d.StepMs(3000);
    d.DismissRateOffer();
    engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
    d.TapPath("MainWnd/_Panel/0");
    d.StepMs(2500);
    return *Dice::GameCenter::_Game;
}

// The piece in hand becomes a single of this value.
void Hold(Dice::DiceGame& g, int32_t value) {
    DiceInfo& p = g._Current(false);
    p = DiceInfo{};
    p.single = true;
    p.a = value;
    Msg::Send(MsgID::DiceRefresh);
}

void Put(Dice::DiceGame& g, int32_t key, int32_t value) {
    g._Board.SetValue(key, value, Dice::SUPER_DICE::NONE, 0);
    Dice::GameCenter::SyncViews();
}

bool FingerOnScreen() { return Finger::_Yindao && !Finger::_Yindao->isDisposed() && Finger::_Yindao->x() > 0; }

}  // namespace

// The free cells next to the first 7 that has any, right, left, down, up.
TEST(DiceGuideB, MergeKeysGoRightLeftDownUp) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> dice;
        std::vector<int32_t> want;
    };
    const Case cases[] = {
        {"open", {{202, 7}}, {302, 102, 203, 201}},
        {"corner", {{0, 7}}, {100, 1}},
        {"right taken", {{202, 7}, {302, 1}}, {102, 203, 201}},
        {"first boxed in", {{0, 7}, {100, 1}, {1, 2}, {404, 7}}, {304, 403}},
        {"no 7", {{202, 6}}, {}},
        {"all boxed in", {{0, 7}, {100, 1}, {1, 2}}, {}},
    };
    for (const Case& c : cases) {
        Dice::DiceGame g;
        for (auto [k, v] : c.dice) g._Board.SetValue(k, v, Dice::SUPER_DICE::NONE, 0);
        Dice::GameCenter::_Game = &g;
        EXPECT_EQ(Dice::DiceGuide::MergeKeys(), c.want) << c.name;
        Dice::GameCenter::_Game = nullptr;
    }
}

// The first 7 made by a merge: the piece in hand is thrown away, two free 7s
// follow, each guided to a free cell next to a 7, and the second one ends the
// tutorial. A full collect bar waits with its own pointer until then, so one
// hand is on screen at a time.
TEST(DiceGuideB, FirstMergedSevenGuidesTwoFreeSevensThenTheToolPointer) {
    auto run = app::AppDriver::Fresh(11);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    // The tools tutorial is already waiting on a full bar.
    g._Data._CollectScore = 100;
    Msg::Send(MsgID::DiceRefreshScore);
    d.StepMs(2500);
    ASSERT_TRUE(FingerOnScreen());
    EXPECT_EQ(Dice::GuideManager::_GuideCtrl ? Dice::GuideManager::_GuideCtrl->selectedIndex() : -1, 3);
    if (const char* shot = std::getenv("PP_GUIDE_TOOLS_SHOT")) d.Screenshot(shot);

    Put(g, 101, 6);
    Put(g, 103, 6);
    Hold(g, 6);
    d.StepMs(400);
    DragPieceTo(d, CellX(102), CellY(102));
    d.StepMs(2500);
    ASSERT_TRUE(Dice::StaticTool::_IsGuideB);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("MergeUP7", 0), 1);
    ASSERT_TRUE(g._Board.TryGetValue(102));
    EXPECT_EQ(g._Board.TryGetValue(102)->_ID, 7);
    EXPECT_EQ(g._Current(false).a, 7);
    EXPECT_EQ(g._Factory._GuideMax7, 1);
    // For a look at the guided 7: PP_GUIDE_B_SHOT=<file>.
    if (const char* shot = std::getenv("PP_GUIDE_B_SHOT")) d.Screenshot(shot);
    // The tutorial's hand alone.
    EXPECT_TRUE(Dice::GuideManager::HandShown());
    EXPECT_FALSE(FingerOnScreen());

    // Only the cells right and left of the 7 take it; another cell sends it back.
    DragPieceTo(d, CellX(4), CellY(4));
    d.StepMs(800);
    EXPECT_FALSE(g._Board.ContainsKey(4));
    DragPieceTo(d, CellX(202), CellY(202));
    d.StepMs(2500);
    ASSERT_TRUE(g._Board.ContainsKey(202));
    EXPECT_TRUE(Dice::StaticTool::_IsGuideB);
    EXPECT_EQ(g._Factory._GuideMax7, -1);
    EXPECT_FALSE(FingerOnScreen());

    // The second 7 goes next to the first 7 of the board and ends it.
    DragPieceTo(d, CellX(2), CellY(2));
    d.StepMs(800);
    EXPECT_FALSE(Dice::StaticTool::_IsGuideB);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("_GuideEnd", 0), 1);
    EXPECT_FALSE(Dice::GuideManager::HandShown());
    // Now the tool pointer comes back.
    EXPECT_TRUE(FingerOnScreen());
    d.StepMs(3500);
    // Tapping the tool button ends its pointer.
    ASSERT_TRUE(d.TapPath("DiceMain/_Super"));
    d.StepMs(300);
    EXPECT_FALSE(FingerOnScreen());
    EXPECT_FALSE(Dice::GuideManager::_GuideTap && !Dice::GuideManager::_GuideTap->isDisposed());
}

// A 7 made again on an install that saw the tutorial gives no free 7s.
TEST(DiceGuideB, SecondMergedSevenGivesNothing) {
    auto run = app::AppDriver::Fresh(12);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    engine::SettingsStore::Current().SetInt("MergeUP7", 1);
    Put(g, 101, 6);
    Put(g, 103, 6);
    Hold(g, 6);
    d.StepMs(400);
    DragPieceTo(d, CellX(102), CellY(102));
    d.StepMs(2500);
    EXPECT_FALSE(Dice::StaticTool::_IsGuideB);
    EXPECT_EQ(g._Factory._GuideMax7, -1);
}

// A single released half-way between two cells lands in the first of them.
TEST(DiceTurn, DropHalfWayBetweenCellsLandsInTheFirst) {
    auto run = app::AppDriver::Fresh(5);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    Hold(g, 1);
    d.StepMs(400);
    DragPieceTo(d, CellX(201), (CellY(201) + CellY(202)) / 2);
    d.StepMs(1500);
    EXPECT_TRUE(g._Board.ContainsKey(201));
    EXPECT_FALSE(g._Board.ContainsKey(202));
}

// Home and back keeps the piece in hand; a tool piece survives a restart.
TEST(DiceTurn, LeavingKeepsThePieceAndAToolPieceSurvivesARestart) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("pp-turn-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        app::AppDriver d(data.string(), 4);
        Dice::DiceGame& g = OpenDice(d);
        Put(g, 0, 3);
        Dice::GameCenter::SaveBoard();
        const DiceInfo before = g._Current(false);
        ASSERT_TRUE(d.TapPath("DiceMain/_Pause"));
        d.StepMs(800);
        ASSERT_TRUE(d.TapPath("WaterPauseWnd/_HomeBtn"));
        d.StepMs(3000);
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
        d.StepMs(1500);
        EXPECT_EQ(g._Current(false).a, before.a);
        EXPECT_EQ(g._Current(false).b, before.b);

        Msg::Send(MsgID::SelectedDiceTool, 3);
        d.StepMs(1500);
        ASSERT_EQ(g._Current(false).a, 103);
    }
    {
        app::AppDriver d(data.string(), 4);
        Dice::DiceGame& g = OpenDice(d);
        EXPECT_TRUE(g._Board.ContainsKey(0));
        EXPECT_EQ(g._Current(false).a, 103);
        EXPECT_TRUE(g._Current(false)._IsSuper);
        // Once it lands it is gone for good.
        DragPieceTo(d, CellX(404), CellY(404));
        d.StepMs(3000);
        EXPECT_NE(g._Current(false).a, 103);
        EXPECT_EQ(g._Data._PendingTool, 0);
    }
    fs::remove_all(data);
    engine::Log::SetConsoleEnabled(true);
}

// A full board saved while revives are left (the app quit during the no-move
// notice) comes back to the no-move notice and the revive offer.
TEST(DiceTurn, FullBoardRestoredWithRevivesLeftEndsTheTurnAgain) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("pp-full-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        app::AppDriver d(data.string(), 4);
        Dice::DiceGame& g = OpenDice(d);
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 5; ++y) g._Board.SetValue(x * 100 + y, (x + y) % 2 + 1, Dice::SUPER_DICE::NONE, 0);
        Dice::GameCenter::SaveBoard();
        d.StepMs(100);
    }
    {
        app::AppDriver d(data.string(), 4);
        Dice::DiceGame& g = OpenDice(d);
        EXPECT_EQ(g._Board.Count(), 25);
        auto notice = d.Find("NullStep");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->visible());
        d.StepMs(3000);
        auto offer = d.Find("Continue");
        ASSERT_TRUE(offer);
        EXPECT_TRUE(offer->visible());
        EXPECT_EQ(g._Data._Life, 2);
    }
    fs::remove_all(data);
    engine::Log::SetConsoleEnabled(true);
}

// A drag started while the last drop's turn still plays out is refused, and
// says so: the piece shakes with the fly-back sound.
TEST(DiceTurn, DragDuringATurnShakesThePiece) {
    auto run = app::AppDriver::Fresh(6);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    BusProbe probe({MsgID::PlayClipSound});
    Hold(g, 1);
    d.StepMs(400);
    DragPieceTo(d, CellX(0), CellY(0));
    d.StepMs(100);
    ASSERT_TRUE(g._Board.ContainsKey(0));
    DragPieceTo(d, CellX(404), CellY(404));
    d.StepMs(100);
    EXPECT_FALSE(g._Board.ContainsKey(404));
    size_t back = 0;
    for (auto& s : probe.Of(MsgID::PlayClipSound)) back += s == "骰子-骰子放回原点";
    EXPECT_EQ(back, 1u);
}
