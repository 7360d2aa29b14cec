/*
 * Checks the bridge singleton through a headless engine: what it records, what it answers at once,
 * what it delivers to "main" a frame later, and how brightness alters the drawn picture. Each test
 * starts a host on a temporary data folder, resets the bridge and fetches the activity handle.
 * Settings are then written through PlayerPrefs, calls go through CallStatic, and delayed answers
 * land in a listening component once StepFrame runs.
 */
#include "phone/bridge/JavaBridge.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"

using phone::JavaBridge;

namespace {
// Collects the answers the phone delivers by name on "main".
struct Answers : engine::Component {
    std::vector<std::pair<std::string, std::string>> got;
    void Awake() override {
        for (const char* m : {"GetFitHeight", "ResultOsVersion"})
            RegisterMethod(m, [this, m](const std::string& t) { got.emplace_back(m, t); });
    }
};

class JavaBridgeTest : public ::testing::Test {
protected:
    // The folder name holds the process id, so test processes running side by side keep apart, and
    // a leftover folder is cleared before the host can read settings from it. The activity is
    // fetched last, after Reset.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-bridge-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(cfg.dataDir);
        host = std::make_unique<engine::HeadlessHost>(cfg, [this](engine::Engine& e) {
            answers = e.scene().CreateObject("main")->AddComponent<Answers>();
        });
        bridge().Reset();
        act = bridge().GetStatic(JavaBridge::kPlayerClass, "currentActivity");
    }
    // The host goes before its folder is deleted. The bridge is a singleton that outlives the
    // fixture, so it is reset here too, or recorded calls would carry over into later tests.
    void TearDown() override {
        host.reset();
        bridge().Reset();
        std::filesystem::remove_all(cfg.dataDir);
        engine::Log::SetConsoleEnabled(true);
    }
    static JavaBridge& bridge() { return JavaBridge::Instance(); }

    engine::EngineConfig cfg;
    std::unique_ptr<engine::HeadlessHost> host;
    Answers* answers = nullptr;
    phone::JavaObject act;
};

TEST_F(JavaBridgeTest, AnswersByNameArriveOnALaterFrameWithTheConfiguredValues) {
    engine::PlayerPrefs::SetInt("phone.NotchTop", 88);
    engine::PlayerPrefs::SetString("phone.OsVersion", "23");
    bridge().CallStatic(JavaBridge::kNotchUtils, "GetHeight", {act});
    bridge().CallStatic(JavaBridge::kCommonUtils, "GetAndroidVersion");
    EXPECT_TRUE(answers->got.empty()) << "never inside the request";
    host->StepFrame();
    ASSERT_EQ(answers->got.size(), 2u);
    // 88 comes back as the last field with 1 in front; with no notch, as in the next test, both of
    // these fields are 0.
    EXPECT_EQ(answers->got[0], (std::pair<std::string, std::string>{"GetFitHeight", "1|720|88"}));
    EXPECT_EQ(answers->got[1], (std::pair<std::string, std::string>{"ResultOsVersion", "23"}));
}

TEST_F(JavaBridgeTest, DefaultsDescribeAPhoneWithoutNotchOnARecentSystem) {
    bridge().CallStatic(JavaBridge::kNotchUtils, "GetHeight", {act});
    bridge().CallStatic(JavaBridge::kCommonUtils, "GetAndroidVersion");
    host->StepFrame();
    ASSERT_EQ(answers->got.size(), 2u);
    EXPECT_EQ(answers->got[0].second, "0|720|0");
    EXPECT_EQ(answers->got[1].second, "33");
}

TEST_F(JavaBridgeTest, RecordsEveryCallWithItsArgumentsAndAnswersTheQueries) {
    bridge().CallStatic(JavaBridge::kAdsUtils, "copyTextToClipboard", {act, std::string("t"), std::string("hello")});
    bridge().CallStatic(JavaBridge::kAdsUtils, "SendEmail",
                        {act, std::string("a@b.c; rm -rf /"), std::string("T"), std::string("C"), std::string("E")});
    bridge().CallStatic(JavaBridge::kCommonUtils, "SetVibrator", {act, int64_t{15}, int32_t{170}});
    engine::PlayerPrefs::SetString("phone.InstalledApps", "com.a.one,com.b.two");
    auto yes = bridge().CallStatic(JavaBridge::kCommonUtils, "CheckAppInstalled", {act, std::string("com.b.two")});
    // com.b is only the beginning of an entry, so a plain substring search of the comma-separated
    // list would wrongly say yes.
    auto no = bridge().CallStatic(JavaBridge::kCommonUtils, "CheckAppInstalled", {act, std::string("com.b")});

    EXPECT_EQ(bridge().clipboardText(), "hello");
    auto mails = bridge().CallsTo("SendEmail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(std::get<std::string>(mails[0].args[1]), "a@b.c; rm -rf /") << "recorded as given, never run";
    auto vib = bridge().CallsTo("SetVibrator");
    ASSERT_EQ(vib.size(), 1u);
    // std::get throws unless the variant holds exactly this type, so this also proves that 15 was
    // kept as int64_t and not narrowed.
    EXPECT_EQ(std::get<int64_t>(vib[0].args[1]), 15);
    EXPECT_TRUE(std::get<bool>(yes));
    EXPECT_FALSE(std::get<bool>(no));
}

TEST_F(JavaBridgeTest, FreeDiskSpaceAnswersWholeMegabytes) {
    std::error_code ec;
    auto info = std::filesystem::space(engine::DataFolder::Path(), ec);
    ASSERT_FALSE(ec);
    auto mb = std::get<int64_t>(bridge().CallStatic(JavaBridge::kCommonUtils, "GetFreeDiskSpace"));
    int64_t expected = static_cast<int64_t>(info.available / (1024 * 1024));
    // Other processes write meanwhile; a byte count would be a million times larger.
    EXPECT_NEAR(static_cast<double>(mb), static_cast<double>(expected), 512.0);
    engine::PlayerPrefs::SetInt("phone.FreeDiskMB", 49);
    EXPECT_EQ(std::get<int64_t>(bridge().CallStatic(JavaBridge::kCommonUtils, "GetFreeDiskSpace")), 49);
}

TEST_F(JavaBridgeTest, UnknownMethodIsLoggedAndAnswersNothing) {
    std::vector<std::string> errors;
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l == engine::LogLevel::Error) errors.push_back(m);
    });
    auto v = bridge().CallStatic(JavaBridge::kCommonUtils, "NoSuchMethod", {act});
    // Removed before the assertions: the callback refers to the local errors, and a failing ASSERT
    // leaves the function at once.
    engine::Log::RemoveCallback(id);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(v));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
    EXPECT_EQ(bridge().calls().back().method, "NoSuchMethod");
}

TEST_F(JavaBridgeTest, LowBrightnessDarkensTheDrawnFrameUntilRestored) {
    // Sums red, green and blue of the eleventh pixel in the top row, giving 0 to 765. The
    // screenshot is taken first so that surface() reflects the current brightness. Reading through
    // Uint32 relies on four bytes per pixel.
    auto pixel = [&] {
        host->Screenshot((std::filesystem::path(cfg.dataDir) / "b.png").string());
        SDL_Surface* s = host->surface();
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[10], s->format, &r, &g, &b);
        return static_cast<int>(r) + g + b;
    };
    int normal = pixel();
    bridge().SetScreenBrightness(act, 0.01f);
    int dim = pixel();
    bridge().SetScreenBrightness(act, -1.0f);
    int restored = pixel();
    // Needs a pixel that isn't black: with normal at 300 the dimmed sum must be under 100, but
    // with 0 no result could pass.
    EXPECT_LT(dim, normal / 3);
    EXPECT_EQ(restored, normal);
    EXPECT_FLOAT_EQ(bridge().screenBrightness(), -1.0f);
}
}  // namespace
