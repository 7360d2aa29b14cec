/*
 * Taps the privacy, feedback and share buttons in one run and reads the notice each one brings up.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppDriver.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"

namespace {
// The text of the notice on screen, "" when none shows.
std::string notice(app::AppDriver& d) {
    auto n = d.Find("_Notice");
    auto c = n ? n->asCom() : nullptr;
    // The text is the second child, so fewer than two children is treated like a missing or hidden
    // notice.
    if (!c || !c->visible() || c->numChildren() < 2) return "";
    return c->GetChildAt(1)->text();
}
}  // namespace

// On the desktop nothing else answers these buttons: each says what happened.
TEST(Notices, SharePrivacyAndFeedbackSayWhatHappened) {
    auto run = app::AppDriver::Fresh(12);
    auto& d = *run;
    d.StepMs(3000);
    ASSERT_TRUE(d.TapPath("MainWnd/_SettingBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("SettingWnd/_PrivacyBtn"));
    d.StepMs(300);
    EXPECT_EQ(notice(d), "This build has no privacy page set");
    // By now 2900 ms have passed since the tap and the notice must be gone, so the next check
    // cannot read the old text.
    d.StepMs(2600);
    EXPECT_EQ(notice(d), "");
    ASSERT_TRUE(d.TapPath("SettingWnd/_ContactUs"));
    d.StepMs(300);
    EXPECT_EQ(notice(d), "This build has no feedback address set");
    d.StepMs(2600);
    ASSERT_TRUE(d.TapPath("SettingWnd/_BtmPanel/_CloseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("MainWnd/_LogBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("DataLogWnd/_ShareBtn"));
    d.StepMs(300);
    EXPECT_EQ(notice(d), "Copied");
    d.Screenshot(std::string(PP_BINARY_DIR) + "/notice_copied.png");
}
