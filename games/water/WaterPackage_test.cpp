/*
 * Compares the names the windows look up by string with the content of the UI package, so that a
 * renamed or dropped element fails here and not as a null pointer at run time. Expectations are
 * registered first, then checked together, and the complaints that concern this game are asserted
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GuiTestHost.h"
#include "gui/PackageChecker.h"

namespace {

// Every component, child, controller and transition the water sort's code and
// the sign-in and share windows look up in the package "WaterSort".
class WaterPackage : public gui::GuiTest {};

TEST_F(WaterPackage, HoldsEverythingTheWindowsLookUp) {
    using gui::PackageChecker;
    // A dot reaches into a child, as OtherPanel does for _CoinTitle inside _BackBtn; a colon names
    // a controller on a child.
    PackageChecker::Expect({"WaterSort", "WaterGameWnd",
                            {"_BgIcon", "root", "center", "_PauseBtn", "_RefashBtn", "_BackBtn", "_BackBtn._CoinTitle",
                             "_AddBtn", "_SkipBtn", "title", "_Rank", "_TipsLabel", "_TipsLabel.title", "_CoinBtn"},
                            {"_BackBtn:_Model", "_AddBtn:_Model", "_AddBtn:light"},
                            {"ShowSkip", "HideSkip"}});
    PackageChecker::Expect({"WaterSort", "WaterTips", {"title"}, {}, {"show"}});
    // Six bottle components, with the suffixes 0 to 5.
    for (int s = 0; s < 6; ++s)
        PackageChecker::Expect({"WaterSort", "试管_" + std::to_string(s),
                                {"root", "_Top", "_BottomPoint", "_BottomPoint2", "_EndPoint1", "_EndPoint2"}, {}, {}});
    PackageChecker::Expect({"WaterSort", "Water", {"img", "imging"}, {"Pull"}, {}});
    PackageChecker::Expect({"WaterSort", "Arrow", {}, {}, {"bob"}});
    PackageChecker::Expect({"WaterSort", "引导箭头", {}, {}, {"bob"}});
    PackageChecker::Expect({"WaterSort", "GameOverWnd",
                            {"_StartBtn", "_NoThinkBtn", "_Bar", "_DescLabel", "title", "zhuanpan", "zhuanpan._TopBtn", "_CoinBtn"},
                            {"zhuanpan:showItem"}, {}});
    PackageChecker::Expect({"WaterSort", "WaterRewardWnd2", {"_LookAdsBtn", "_ClaimBtn", "title", "_CoinLabel", "_CoinBtn"}, {}, {"show"}});
    std::vector<std::string> sign{"_Desclab", "_ClaimBtn", "_LookAdsBtn", "_BtmPanel.title", "_CoinBtn"};
    std::vector<std::string> signCtl{"_DayNum"};
    // Items 0 to 6 each add three children and one controller, so sign grows from 5 to 26 names
    // and signCtl from 1 to 8.
    for (int i = 0; i < 7; ++i) {
        const std::string item = "item" + std::to_string(i);
        for (const char* c : {"._DayLabel", "._ItemNumLabel", ".icon"}) sign.push_back(item + c);
        signCtl.push_back(item + ":_SelectItem");
    }
    PackageChecker::Expect({"WaterSort", "SignWnd", sign, signCtl, {}});
    PackageChecker::Expect({"WaterSort", "ShareFriendWnd", {"_ShareBtn", "_ShareBtn.bgimg", "_DescLab2"}, {}, {}});
    std::vector<std::string> mine;
    // CheckAll may report on other packages too; only lines naming this package or a background
    // prefix count here.
    for (const std::string& line : PackageChecker::CheckAll())
        if (line.find("WaterSort") != std::string::npos || line.find("s_bj_") != std::string::npos) mine.push_back(line);
    // The expectations are shared, so they are cleared before the assertion and do not leak into
    // other tests.
    PackageChecker::ClearExpectations();
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(mine.empty()) << mine.front();
}

}  // namespace
