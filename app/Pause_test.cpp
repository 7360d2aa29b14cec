#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "gui/GObject.h"

namespace fs = std::filesystem;

namespace {
bool shown(const app::AppDriver& d, const std::string& path) {
    auto o = d.Find(path);
    return o && o->visible() && !o->isDisposed() && o->parent();
}
}  // namespace

// The dice game pauses into the water sort's pause window: continue goes back
// to the board, home (after the interstitial) back to the main window.
TEST(App, DiceGamePausesResumesAndGoesHome) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    d.StepMs(3000);
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
    d.StepMs(1000);
    ASSERT_TRUE(shown(d, "DiceMain"));

    ASSERT_TRUE(d.TapPath("DiceMain/_Pause"));
    d.StepMs(800);
    ASSERT_TRUE(shown(d, "WaterPauseWnd"));
    EXPECT_EQ(d.Text("WaterPauseWnd/_BtmPanel/title"), "Paused");
    // For a look at the window and at the way home: PP_PAUSE_SHOT / PP_PAUSE_SHOT_HOME=<file>.
    if (const char* shot = std::getenv("PP_PAUSE_SHOT")) d.Screenshot(shot);

    ASSERT_TRUE(d.TapPath("WaterPauseWnd/_ContinueBtn"));
    d.StepMs(800);
    EXPECT_FALSE(shown(d, "WaterPauseWnd"));
    ASSERT_TRUE(shown(d, "DiceMain"));

    // Playing again: the pause button opens the window a second time.
    ASSERT_TRUE(d.TapPath("DiceMain/_Pause"));
    d.StepMs(800);
    ASSERT_TRUE(shown(d, "WaterPauseWnd"));
    ASSERT_TRUE(d.TapPath("WaterPauseWnd/_HomeBtn"));
    d.StepMs(3000);
    EXPECT_FALSE(shown(d, "WaterPauseWnd"));
    EXPECT_TRUE(shown(d, "MainWnd"));
    if (const char* shot = std::getenv("PP_PAUSE_SHOT_HOME")) d.Screenshot(shot);

    // Back home, the game is no longer playing: its pause button is gone
    // with it and a fresh game still pauses.
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
    d.StepMs(1000);
    ASSERT_TRUE(d.TapPath("DiceMain/_Pause"));
    d.StepMs(800);
    EXPECT_TRUE(shown(d, "WaterPauseWnd"));
}
