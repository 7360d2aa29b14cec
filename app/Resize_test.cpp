/*
 * Resizes the screen after start-up for a square, a wide and a narrow desktop size, then opens the
 * dice game and the shop and checks their place in the dumped UI tree. Coordinates are design
 * units, so the same limits serve each size.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppDriver.h"
#include "engine/DesktopHost.h"
#include "engine/Input.h"
#include "framework/bus/Msg.h"
#include "gui/GObject.h"
#include "gui/GRoot.h"
#include "gui/UiTreeDump.h"

namespace {
// Every shown button of the window lies on the 720 x 1280 design screen.
void expectInsideScreen(const std::string& window, const std::string& at) {
    auto tree = gui::UiTreeDump::Dump(gui::GRoot::inst());
    bool found = false;
    for (const auto& e : tree["objects"]) {
        std::string path = e["path"];
        // Matches the window itself and whatever lies below it in the path.
        if (path.find("/" + window) == std::string::npos || !e["visible"].get<bool>()) continue;
        found = true;
        std::string type = e["type"];
        float x = e["rect"][0], y = e["rect"][1], w = e["rect"][2], h = e["rect"][3];
        // True when the path ends in the window's name. The length test comes first because the
        // unsigned subtraction would wrap on a shorter path.
        bool isWindow = path.size() >= window.size() && path.compare(path.size() - window.size(), window.size(), window) == 0;
        if (isWindow) {
            EXPECT_NEAR(x, 0, 2) << at << " " << path;
            EXPECT_NEAR(y, 0, 2) << at << " " << path;
            EXPECT_NEAR(w, 720, 2) << at << " " << path;
            EXPECT_NEAR(h, 1280, 2) << at << " " << path;
        } else if (type == "button") {
            // Buttons get two units of slack: one at x 700 with width 30 ends at 730 and fails
            // against 722.
            EXPECT_GE(x, -2) << at << " " << path;
            EXPECT_GE(y, -2) << at << " " << path;
            EXPECT_LE(x + w, 722) << at << " " << path;
            EXPECT_LE(y + h, 1282) << at << " " << path;
        }
    }
    // A window that never opened would otherwise pass with nothing checked.
    EXPECT_TRUE(found) << at << ": no " << window;
}
}  // namespace

// The desktop window is resized after start-up; windows opened afterwards
// still fill the design screen and keep their controls on it.
TEST(Resize, WindowsOpenedAfterAResizeStayOnTheScreen) {
    struct Size { int w, h; };
    for (Size s : {Size{1000, 1000}, Size{1920, 1080}, Size{300, 1200}}) {
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        auto run = app::AppDriver::Fresh(5);
        auto& d = *run;
        d.StepMs(3000);
        int pw = 0, ph = 0;
        engine::DesktopHost::PhoneArea(s.w, s.h, pw, ph);
        // The cast avoids integer division, which would give 0 here. An area of 607 x 1080 gives
        // 0.562 and passes.
        EXPECT_NEAR(static_cast<float>(pw) / ph, 720.0f / 1280.0f, 0.01f) << at;
        engine::Screen::SetSize(pw, ph);
        d.StepFrames(2);
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0")) << at;
        d.StepMs(1000);
        ASSERT_TRUE(d.Find("DiceMain/_Desk")) << at;
        expectInsideScreen("DiceMain", at);
        d.Screenshot(std::string(PP_BINARY_DIR) + "/resize_dice_" + at + ".png");
        Msg::Send(MsgID::OpenShop);
        d.StepMs(1000);
        expectInsideScreen("ShopWnd", at);
    }
}
