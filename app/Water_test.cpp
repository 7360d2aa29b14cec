#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppDriver.h"
#include "framework/bus/Msg.h"
#include "gui/GObject.h"

namespace fs = std::filesystem;

namespace {
bool shown(const app::AppDriver& d, const std::string& path) {
    auto o = d.Find(path);
    return o && o->visible() && !o->isDisposed() && o->parent();
}

// Boots to the main window with the water sort unlocked.
void ToMain(app::AppDriver& d) {
    d.StepMs(3000);
    Msg::Send(MsgID::UpLv, 5000);
    Msg::Send(MsgID::OpenMain);
    d.StepMs(600);
}

void Shot(app::AppDriver& d, const char* env) {
    if (const char* f = std::getenv(env)) d.Screenshot(f);
}
}  // namespace

// A new player opens the water sort from the main window, is led through the
// first pour, wins level 1, sees the win window and goes on to level 2; the
// level survives leaving the game and a new start of the app.
TEST(App, WaterSortFromTheMainWindowThroughLevelOne) {
    const fs::path dir = fs::temp_directory_path() / ("pp-water-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(&dir)));
    fs::remove_all(dir);
    {
        app::AppDriver d(dir.string(), 7);
        ToMain(d);
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/1"));
        d.StepMs(1200);
        ASSERT_TRUE(shown(d, "WaterGameWnd"));
        EXPECT_EQ(d.Text("WaterGameWnd/title"), "Lv.1");
        ASSERT_TRUE(d.Find("WaterGameWnd/root/bottle1"));
        Shot(d, "PP_WATER_SHOT_START");

        // The tutorial forces bottle 0, wherever the tap lands, then pours onto bottle 1.
        ASSERT_TRUE(d.TapPath("WaterGameWnd/root/bottle1"));
        d.StepMs(300);
        ASSERT_TRUE(d.TapPath("WaterGameWnd/root/bottle0"));
        d.StepMs(700);
        Shot(d, "PP_WATER_SHOT_POUR");
        d.StepMs(2500);
        ASSERT_TRUE(shown(d, "GameOverWnd"));
        Shot(d, "PP_WATER_SHOT_WIN");
        ASSERT_TRUE(d.TapPath("GameOverWnd/_NoThinkBtn"));
        d.StepMs(1500);
        ASSERT_TRUE(shown(d, "WaterGameWnd"));
        EXPECT_EQ(d.Text("WaterGameWnd/title"), "Lv.2");
        Shot(d, "PP_WATER_SHOT_LV2");
        // Level 2 leads through three pours, each forced whatever is tapped.
        for (int pour = 0; pour < 3; ++pour) {
            ASSERT_TRUE(d.TapPath("WaterGameWnd/root/bottle0"));
            d.StepMs(300);
            ASSERT_TRUE(d.TapPath("WaterGameWnd/root/bottle0"));
            d.StepMs(2200);
        }
        d.StepMs(1500);
        ASSERT_TRUE(shown(d, "GameOverWnd"));
        ASSERT_TRUE(d.TapPath("GameOverWnd/_NoThinkBtn"));
        d.StepMs(1500);
        EXPECT_EQ(d.Text("WaterGameWnd/title"), "Lv.3");

        // The tutorial is over: pause, home, and back to the same level.
        ASSERT_TRUE(d.TapPath("WaterGameWnd/_PauseBtn"));
        d.StepMs(800);
        ASSERT_TRUE(d.TapPath("WaterPauseWnd/_HomeBtn"));
        d.StepMs(3000);
        EXPECT_TRUE(shown(d, "MainWnd"));
        EXPECT_FALSE(shown(d, "WaterGameWnd"));
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/1"));
        d.StepMs(1200);
        EXPECT_EQ(d.Text("WaterGameWnd/title"), "Lv.3");
        d.StepMs(500);
    }
    {
        app::AppDriver d(dir.string(), 8);
        ToMain(d);
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/1"));
        d.StepMs(1200);
        EXPECT_EQ(d.Text("WaterGameWnd/title"), "Lv.3");
    }
    fs::remove_all(dir);
}
