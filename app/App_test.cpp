#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/AppDriver.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "gui/GObject.h"

namespace fs = std::filesystem;

TEST(App, OptionsParseAndRejectBadFlags) {
    const char* good[] = {"pp", "--headless", "--frames", "30", "--delta-ms", "8", "--screenshot", "a.png",
                          "--data", "/tmp/x", "--seed", "9", "--input", "s.txt"};
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseOptions(14, const_cast<char**>(good), o, err)) << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_DOUBLE_EQ(o.deltaMs, 8);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.inputFile, "s.txt");
    for (auto bad : {std::vector<const char*>{"pp", "--frames", "x"}, {"pp", "--delta-ms", "0"}, {"pp", "--what"},
                     {"pp", "--delta-ms", "nan"}, {"pp", "--delta-ms", "inf"}, {"pp", "--delta-ms", "-4"},
                     {"pp", "--delta-ms", "1e300"},
                     {"pp", "--data"}}) {
        app::Options b;
        EXPECT_FALSE(app::ParseOptions(static_cast<int>(bad.size()), const_cast<char**>(bad.data()), b, err));
    }
}

TEST(App, HeadlessRunSavesAScreenshotWithoutADisplay) {
    fs::path dir = fs::temp_directory_path() / ("pp-app-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Log::SetConsoleEnabled(false);
    app::Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = (dir / "data").string();
    o.screenshot = (dir / "shot.png").string();
    o.assetsDir = PP_ASSETS_DIR;
    EXPECT_EQ(app::Run(o), 0);
    engine::Log::SetConsoleEnabled(true);
    ASSERT_TRUE(fs::exists(o.screenshot));
    EXPECT_GT(fs::file_size(o.screenshot), 100u);
    fs::remove_all(dir);
}

TEST(App, DriverFindsObjectsByPathOfNames) {
    auto run = app::AppDriver::Fresh();
    auto& d = *run;
    d.StepFrames(5);
    EXPECT_TRUE(d.Find("UIRoot"));
    EXPECT_FALSE(d.Find("UIRoot/NoSuchChild"));
    EXPECT_FALSE(d.TapPath("Nowhere"));
}

// A player's first move: from the main window into the dice game, a piece
// dragged onto the board lands and scores.
TEST(App, DiceGameOpensFromTheMainWindowAndTakesADrop) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    d.StepMs(3000);  // splash, then the main window
    ASSERT_TRUE(d.Find("MainWnd/_Panel/0"));
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
    d.StepMs(1000);
    auto desk = d.Find("DiceMain/_Desk");
    ASSERT_TRUE(desk);
    EXPECT_EQ(d.Text("DiceMain/_Best/title"), "0");
    // The piece rides above the finger, so release below the target cell:
    // the first tutorial's cell, the one it takes on a fresh install.
    auto& h = d.host();
    h.PointerDown(360, 1030);
    h.StepFrame();
    for (float y = 1000; y >= 600; y -= 50) {
        h.PointerMove(360, y);
        h.StepFrame();
    }
    h.PointerUp(360, 572);
    d.StepMs(1500);
    EXPECT_EQ(d.Text("DiceMain/_Best/title"), "1");
}

// The online gift button's request reaches the coin keeper, which opens the gift window.
TEST(App, OnlineGiftRequestOpensTheGiftWindow) {
    auto run = app::AppDriver::Fresh(3);
    auto& d = *run;
    d.StepMs(3000);
    EXPECT_FALSE(d.Find("OnlineRewardWnd"));
    Msg::Send(MsgID::OpenOnlineRewardWnd);
    d.StepMs(800);
    auto wnd = d.Find("OnlineRewardWnd");
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->visible());
}
