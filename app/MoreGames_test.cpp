#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppDriver.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "gui/GList.h"
#include "gui/GLoader.h"
#include "gui/GObject.h"
#include "phone/bridge/JavaBridge.h"
#include "services/moregames/MoreGameMgr.h"
#include "services/moregames/testing/FixtureServer.h"

namespace fs = std::filesystem;
using testing_fixture::FixtureServer;

namespace {
bool StepUntil(app::AppDriver& d, const std::function<bool()>& cond, double seconds = 15) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond() && std::chrono::steady_clock::now() < until) {
        d.StepMs(50);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}
}  // namespace

// A returning player opens the more-games card: the fixture's games show with
// their icons, a visit leads to the store page, and an install found on the
// next return credits the task and is reported.
TEST(AppMoreGames, TheCardOpensTheFixturesGamesWithIconsAndAVisitedInstallIsReported) {
    phone::JavaBridge::Instance().Reset();
    fs::path dir = fs::temp_directory_path() / ("pp-app-moregames-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    FixtureServer server(nlohmann::json::object(), dir);
    ASSERT_TRUE(server.ok());
    auto run = app::AppDriver::Fresh(11);
    auto& d = *run;
    for (const char* key : {"moregames.Host", "moregames.ReportHost", "logs.Host", "store.Host"})
        engine::PlayerPrefs::SetString(key, server.base());
    // The fifth launch: past the new-player gate, and no rate-us offer on top.
    engine::PlayerPrefs::SetInt("AutoFirst", 4);
    engine::PlayerPrefs::SetInt("phone.FreeDiskMB", 1000);

    ASSERT_TRUE(StepUntil(d, [] { return ZqCommon::MoreGameMgr::_CanUsedGames.size() == 5; }));
    d.StepMs(1500);  // the main window's own opening
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/5"));
    d.StepMs(800);
    auto listObj = d.Find("MoreGameWnd2/_List2");
    ASSERT_TRUE(listObj && listObj->asList());
    auto list = listObj->asList();
    ASSERT_EQ(list->numChildren(), 5);
    for (int i = 0; i < list->numChildren(); ++i) {
        auto icon = list->GetChildAt(i)->asCom()->GetChild("icon");
        ASSERT_TRUE(icon && icon->asLoader());
        EXPECT_NE(icon->asLoader()->url().find("_s.png"), std::string::npos);
    }
    EXPECT_NE(d.Text("MoreGameWnd2/_DescLab").find("0/5"), std::string::npos);
    fs::create_directories(PP_BINARY_DIR "/shots");
    d.Screenshot(PP_BINARY_DIR "/shots/moregames.png");

    // A visit: the store page of that app with the referrer.
    auto first = list->GetChildAt(0);
    d.host().Tap(first->LocalToGlobal({90, 90}).x, first->LocalToGlobal({90, 90}).y);
    d.StepMs(200);
    auto jumps = phone::JavaBridge::Instance().CallsTo("JumpAppStoreURL");
    ASSERT_EQ(jumps.size(), 1u);
    std::string target = std::get<std::string>(jumps[0].args[1]);
    std::string pkg = target.substr(0, target.find('&'));
    EXPECT_EQ(target.substr(pkg.size()), "&referrer=utm_source=com_puzzleparlour_game&utm_medium=com_puzzleparlour_game"
                                         "&utm_term=com_puzzleparlour_game&utm_content=com_puzzleparlour_game"
                                         "&utm_campaign=com_puzzleparlour_game");

    // Back in the game after installing it: the list drops it and the report goes out.
    engine::PlayerPrefs::SetString("phone.InstalledApps", pkg);
    d.host().engine().SetFocus(false);
    d.host().engine().SetFocus(true);
    d.StepMs(100);
    EXPECT_EQ(list->numChildren(), 4);
    EXPECT_NE(d.Text("MoreGameWnd2/_DescLab").find("1/5"), std::string::npos);
    ASSERT_TRUE(StepUntil(d, [&] { return server.Records("install").size() == 1; }, 8));
    EXPECT_EQ(server.Records("install")[0]["query"]["log"], "1|");

    // The back key closes the window and the main window comes back.
    d.host().BackKey();
    d.StepMs(600);
    EXPECT_FALSE(d.Find("MoreGameWnd2"));
    auto mainWnd = d.Find("MainWnd");
    ASSERT_TRUE(mainWnd);
    EXPECT_TRUE(mainWnd->visible());
    run.reset();
    fs::remove_all(dir);
}

// With no address set the game asks no one, and the card opens nothing.
TEST(AppMoreGames, WithoutAddressesNothingIsRequestedAndTheCardStaysShut) {
    auto run = app::AppDriver::Fresh(12);
    auto& d = *run;
    engine::PlayerPrefs::SetInt("AutoFirst", 4);
    for (int i = 0; i < 250; ++i) {
        d.StepMs(16);
        ASSERT_EQ(d.host().engine().web().pending(), 0u) << "frame " << i;
    }
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/5"));
    d.StepMs(600);
    EXPECT_FALSE(d.Find("MoreGameWnd2"));
    EXPECT_TRUE(d.Find("MainWnd")->visible());
    EXPECT_EQ(d.host().engine().web().pending(), 0u);
}
