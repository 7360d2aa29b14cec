#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "gui/GRoot.h"
#include "phone/gameservices/GameServices.h"
#include "services/ranking/GameServicesIds.h"
#include "services/ranking/GoogleSDK.h"

namespace fs = std::filesystem;

namespace {
class GoogleSDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.dataDir = (fs::temp_directory_path() / ("pp-gsdk-" + std::to_string(::getpid()))).string();
        fs::remove_all(cfg.dataDir);
        host = std::make_unique<engine::HeadlessHost>(cfg);
        gui::GRoot::Attach(host->engine());  // the delayed sign-in runs on the toolkit's clock
        sdk = host->engine().scene().CreateObject("UserSDK")->AddComponent<GoogleSDK>();
        engine::PlayerPrefs::SetFloat("phone.gameservices.signInDelay", 0.5f);
    }
    void TearDown() override {
        host.reset();
        phone::GameServices::Get().Reset();
        engine::Log::SetConsoleEnabled(true);
    }
    size_t Calls(const std::string& line) {
        size_t n = 0;
        for (auto& c : phone::GameServices::Get().calls()) n += c == line ? 1 : 0;
        return n;
    }
    std::unique_ptr<engine::HeadlessHost> host;
    GoogleSDK* sdk = nullptr;
};
}  // namespace

// A sign-in asked while one is under way waits for it: one sign-in screen,
// and every caller hears its answer, success or failure.
TEST_F(GoogleSDKTest, ASignInAskedDuringASignInHearsItsAnswer) {
    for (bool outcome : {false, true}) {
        SCOPED_TRACE(outcome);
        phone::GameServices::Get().ClearCalls();
        phone::GameServices::Get().ScriptSignIn({outcome});
        std::vector<std::string> heard;
        EXPECT_TRUE(sdk->Login_Zhudong([&](bool b) { heard.push_back(std::string("first ") + (b ? "ok" : "no")); }));
        EXPECT_TRUE(sdk->mWaitingForAuth);
        EXPECT_TRUE(sdk->Login_JinMo([&](bool b) { heard.push_back(std::string("second ") + (b ? "ok" : "no")); }));
        host->StepMs(600);
        EXPECT_EQ(Calls("signin.interactive"), 1u);
        EXPECT_EQ(Calls("signin.silent"), 0u);
        std::string r = outcome ? "ok" : "no";
        EXPECT_EQ(heard, (std::vector<std::string>{"first " + r, "second " + r}));
        EXPECT_FALSE(sdk->mWaitingForAuth);
        EXPECT_EQ(Calls("popups.top"), outcome ? 1u : 0u);
    }
    // Signed in: answered inside the call.
    bool now = false;
    sdk->Login_Zhudong([&](bool b) { now = b; });
    EXPECT_TRUE(now);
}

// Two seconds after it first runs it signs in silently, with no pop-ups moved.
TEST_F(GoogleSDKTest, TheSilentSignInAtStartMovesNoPopups) {
    host->StepMs(1500);
    EXPECT_EQ(Calls("signin.silent"), 0u);
    host->StepMs(1200);
    EXPECT_EQ(Calls("signin.silent"), 1u);
    EXPECT_TRUE(sdk->Status());
    EXPECT_EQ(Calls("popups.top"), 0u);
    EXPECT_EQ(sdk->GetID(), "local.player");

    // Reports while signed out are dropped before the platform.
    sdk->SignOut();
    phone::GameServices::Get().ClearCalls();
    sdk->ReportScore(10, "pp.board.dice_best");
    sdk->SetAchievementStep("pp.achievement.avenger", 1);
    EXPECT_TRUE(phone::GameServices::Get().calls().empty());
    // A page is asked for all the same.
    sdk->LoadScores("pp.board.dice_best", 2, 3, nullptr);
    EXPECT_EQ(phone::GameServices::Get().calls().size(), 1u);
}

// The ids are settings with the project's ids as defaults; an empty one falls back.
TEST_F(GoogleSDKTest, BoardAndAchievementIdsAreSettings) {
    EXPECT_EQ(GameServicesIds::BoardId(GameServicesIds::WaterLevel), "pp.board.water_level");
    engine::PlayerPrefs::SetString("gameservices.board.water", "other.water");
    EXPECT_EQ(GameServicesIds::BoardId(GameServicesIds::WaterLevel), "other.water");
    engine::PlayerPrefs::SetString("gameservices.board.water", "");
    EXPECT_EQ(GameServicesIds::BoardId(GameServicesIds::WaterLevel), "pp.board.water_level");
    EXPECT_EQ(GameServicesIds::AchievementId("复仇者"), "pp.achievement.avenger");
    EXPECT_EQ(GameServicesIds::AchievementId("no such"), "");
    // Every id is one the project defines.
    for (const std::string& id : GameServicesIds::BoardIds()) EXPECT_TRUE(phone::GameServices::FindBoard(id)) << id;
    for (const std::string& name : GameServicesIds::AchievementNames()) {
        bool known = false;
        for (auto& a : phone::GameServices::Achievements()) known = known || a.id == GameServicesIds::AchievementId(name);
        EXPECT_TRUE(known) << name;
    }
}
