#include <gtest/gtest.h>

#include "app/AppDriver.h"
#include "gui/GObject.h"

// A quick second tap on the button that opened a popup lands on the popup's
// tap-outside area while it is still coming in: it must not close it. Once
// the popup is in, a tap outside closes it as before.
TEST(DoubleTap, APopupTakesNoClosingTapWhileItOpens) {
    auto run = app::AppDriver::Fresh(4);
    auto& d = *run;
    d.StepMs(3000);
    auto btn = d.Find("MainWnd/_SettingBtn");
    ASSERT_TRUE(btn);
    ASSERT_TRUE(d.TapPath("MainWnd/_SettingBtn"));
    d.StepMs(120);
    ASSERT_TRUE(d.TapPath("MainWnd/_SettingBtn"));  // the same spot, now under the popup
    d.StepMs(1500);
    auto wnd = d.Find("SettingWnd");
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->visible());
    ASSERT_TRUE(d.TapPath("MainWnd/_SettingBtn"));
    d.StepMs(1500);
    wnd = d.Find("SettingWnd");
    EXPECT_TRUE(!wnd || !wnd->visible());
}
