/*
 * Starts the app headless through AppDriver, opens its side windows and main-window entries, and
 * checks what the live UI tree then holds. Windows are opened either by tapping a path or by
 * sending a bus message, and app time is stepped before the tree is read, since a window needs
 * some frames to appear. Screenshots land in the build directory and are not compared with
 * anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppDriver.h"
#include "framework/bus/Msg.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/model/DiceGame.h"
#include "gui/GObject.h"
#include "gui/GRoot.h"
#include "gui/UiTreeDump.h"

namespace {
std::string shot(const std::string& name) { return std::string(PP_BINARY_DIR) + "/" + name; }

// The dice game's side windows, opened the way the game opens them.
struct DiceRun {
    std::unique_ptr<app::AppDriver> run = app::AppDriver::Fresh(8);
    // d refers to the driver that run owns, so run has to be declared first: members are
    // initialised in declaration order.
    app::AppDriver& d = *run;
    DiceRun() {
        d.StepMs(3000);
        d.TapPath("MainWnd/_Panel/0");
        d.StepMs(1000);
    }
};
}  // namespace

TEST(NewcomerWindows, DiceSideWindowsShowWhatTheyAre) {
    {
        // Each block builds its own DiceRun, so a window left open in one block does not lie over
        // the next one.
        DiceRun r;
        Msg::Send(MsgID::OpenContinue, 0, 0, [] {});
        r.d.StepMs(800);
        auto wnd = r.d.Find("Continue");
        ASSERT_TRUE(wnd);
        // Clear of the large top banner.
        auto title = r.d.Find("Continue/_BtmPanel/title");
        ASSERT_TRUE(title);
        EXPECT_GE(title->LocalToGlobal({0, 0}).y, 400);
        r.d.Screenshot(shot("newcomer_revive.png"));
    }
    {
        DiceRun r;
        Msg::Send(MsgID::OpenDiceTool);
        r.d.StepMs(800);
        ASSERT_TRUE(r.d.Find("DiceGameTools"));
        EXPECT_FALSE(r.d.Text("DiceGameTools/_BtmPanel/title").empty());
        r.d.Screenshot(shot("newcomer_tools.png"));
    }
    {
        DiceRun r;
        ASSERT_TRUE(Dice::GameCenter::_Game);
        // The two numbers differ on purpose: with 1350 scored and 2400 as the stored best, a
        // window that swapped them would fail. The expected 1350 also relies on the round starting
        // from zero.
        Dice::GameCenter::_Game->_Data._HigthScore = 2400;
        Dice::GameCenter::_Game->_Data.ScoreAdd(1350);
        Msg::Send(MsgID::OpenDiceResultWnd, 0, 0, [] {});
        r.d.StepMs(2000);
        ASSERT_TRUE(r.d.Find("DiceResultWnd"));
        EXPECT_EQ(r.d.Text("DiceResultWnd/_Score/title"), "1350");
        EXPECT_EQ(r.d.Text("DiceResultWnd/_History"), "2400");
        r.d.Screenshot(shot("newcomer_result.png"));
    }
}

TEST(NewcomerWindows, ShellSideWindows) {
    auto run = app::AppDriver::Fresh(9);
    auto& d = *run;
    d.StepMs(3000);
    d.Screenshot(shot("newcomer_main.png"));
    ASSERT_TRUE(d.TapPath("MainWnd/_LogBtn"));
    d.StepMs(800);
    d.Screenshot(shot("newcomer_records.png"));
    ASSERT_TRUE(d.TapPath("DataLogWnd/_BackBtn"));
    d.StepMs(800);
    Msg::Send(MsgID::OpenStopWnd);
    d.StepMs(800);
    ASSERT_TRUE(d.Find("StopWnd"));
    d.Screenshot(shot("newcomer_stop.png"));
}

// A locked tile answers with a note by the tile; an unlocked entry whose game
// does not open brings the main window back instead of an empty screen.
TEST(NewcomerWindows, MainWindowEntriesNeverLeaveAnEmptyScreen) {
    auto run = app::AppDriver::Fresh(10);
    auto& d = *run;
    d.StepMs(3000);
    auto tile = d.Find("MainWnd/_Panel/3");
    ASSERT_TRUE(tile);
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/3"));
    d.StepMs(300);
    auto tree = gui::UiTreeDump::Dump(gui::GRoot::inst());
    bool noted = false;
    // The vertical middle of the tile on screen, to compare with the middle of the note.
    float tileY = tile->LocalToGlobal({0, tile->height() / 2}).y;
    for (const auto& e : tree["objects"]) {
        std::string text = e.value("text", "");
        // The note is recognised by the "12" in its text; hidden objects are passed over.
        if (text.find("12") == std::string::npos || !e["visible"].get<bool>()) continue;
        // A rect is x, y, width, height, so a note at y 500 with height 60 has its middle at 530.
        float y = e["rect"][1].get<float>() + e["rect"][3].get<float>() / 2;
        if (std::string(e["path"]).find("MainWnd") != std::string::npos) continue;  // the tile's own level
        noted = true;
        EXPECT_NEAR(y, tileY, 90) << text;
    }
    EXPECT_TRUE(noted);
    EXPECT_FALSE(d.Text("MainWnd/_Panel/0/name").empty());

    for (int k = 0; k < 40; ++k) Msg::Send(MsgID::UpLv, 1000);
    Msg::Send(MsgID::OpenMain);  // the main window's show hook reads the new level
    d.StepMs(800);
    int tapped = 0;
    for (int entry : {1, 2, 3}) {
        auto main = d.Find("MainWnd");
        ASSERT_TRUE(main);
        if (!main->visible()) break;  // a game opened: nothing more to check here
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/" + std::to_string(entry)));
        ++tapped;
        d.StepMs(1500);
        // The main window coming back counts as well as a game window: only a screen with neither
        // fails.
        bool anyShown = main->visible();
        for (const char* w : {"WaterGameWnd", "1010AddOneWnd", "GameLevelsMenu", "MajongWnd"})
            if (auto o = d.Find(w); o && o->visible()) anyShown = true;
        EXPECT_TRUE(anyShown) << "entry " << entry;
        if (!main->visible()) break;
    }
    // Without this the test could pass with the loop left before its first tap.
    EXPECT_GT(tapped, 0);
    // std::stoi throws on an empty string, so a missing title is read as 0 and fails the
    // comparison instead.
    EXPECT_GE(std::stoi(d.Text("MainWnd/_LvBtn/title").empty() ? "0" : d.Text("MainWnd/_LvBtn/title")), 12);
}
