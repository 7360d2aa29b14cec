/*
 * Checks which systems get the flash material and with what values, and how a stored theme id
 * becomes a background url. The flash test needs no engine: it plugs its own applier and version
 * source into the statics of ShaderUtils and takes them out at the end. The theme tests run under
 * a HeadlessHost with a data folder of their own, because the ids come from stored preferences,
 * which are cleared before a case and again afterwards.
 */
#include "framework/theme/ShaderUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/theme/ThemeData.h"
#include "gui/UIPackage.h"

using Morrowfen::ShaderUtils;

namespace {
TEST(ShaderUtils, FlashOnlyFromVersion24) {
    // A stand-in pointer: the applier below only records it.
    auto* image = reinterpret_cast<gui::GImage*>(0x10);
    // Filled by the applier, so its size is the number of flashes that really reached a picture.
    std::vector<ShaderUtils::Material> applied;
    ShaderUtils::SetApplier([&](gui::GImage* img, const ShaderUtils::Material& m) {
        EXPECT_EQ(img, image);
        applied.push_back(m);
    });
    // Captured by reference below, so the test can change the reported version between calls
    // without registering a new source.
    int32_t version = -1;
    ShaderUtils::SetVersionSource([&] { return version; });
    // 23 is the last value below kMinVersion, which is 24; -1 is what an unanswered platform
    // reports.
    for (int32_t v : {-1, 0, 23}) {
        version = v;
        ShaderUtils::SetFlash(image, 135, 0.05f, 3.3f, 3);
    }
    EXPECT_TRUE(applied.empty()) << "unanswered, unparsable and old systems keep the plain look";
    version = 24;
    // The version now passes, so this call shows that a null image alone is enough to keep the
    // applier from being called.
    ShaderUtils::SetFlash(nullptr, 135, 0.05f, 3.3f, 3);
    ShaderUtils::SetFlash(image, 135, 0.05f, 3.3f, 3);
    // An ASSERT rather than an EXPECT, because applied[0] below must not be read from an empty
    // vector.
    ASSERT_EQ(applied.size(), 1u);
    const auto& m = applied[0];
    EXPECT_EQ(m.shader, "Morrowfen/ButtonFlash");
    EXPECT_EQ(m.colors.at("_FlashColor"), (gui::Color{255, 255, 255, 255}));
    EXPECT_EQ(m.colors.at("_MainColor"), (gui::Color{255, 255, 255, 0}));
    EXPECT_EQ(m.ints.at("_Angle"), 135);
    EXPECT_FLOAT_EQ(m.floats.at("_Width"), 0.05f);
    EXPECT_FLOAT_EQ(m.floats.at("_LoopTime"), 3.3f);
    EXPECT_EQ(m.ints.at("_Interval"), 3);
    // Both lambdas refer to locals of this test, so the statics must let go of them before it
    // returns.
    ShaderUtils::SetApplier(nullptr);
    ShaderUtils::SetVersionSource(nullptr);
    EXPECT_EQ(ShaderUtils::OsVersion(), -1) << "no platform: below every threshold";
}

TEST(ThemeData, DefaultsToTheFirstThemeUntilStored) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-theme-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(cfg.dataDir);
    {
        engine::HeadlessHost host(cfg);
        PlayerPrefsMgr::Clear();
        EXPECT_EQ(ThemeData::_BackgroudID(), 1);
        EXPECT_EQ(ThemeData::_ImageID(), 1);
        PlayerPrefsMgr::Clear();
        // 4 and 2 differ from each other and from the default 1, so a mixed-up key would fail the
        // checks.
        engine::PlayerPrefs::SetInt("_BackgroudID", 4);
        engine::PlayerPrefs::SetInt("_ImageID", 2);
        EXPECT_EQ(ThemeData::_BackgroudID(), 4);
        EXPECT_EQ(ThemeData::_ImageID(), 2);
        PlayerPrefsMgr::Clear();
    }
    std::filesystem::remove_all(cfg.dataDir);
    engine::Log::SetConsoleEnabled(true);
}

TEST(ThemeData, AThemeWithoutAPackageFallsBackToTheFirstWithALogLine) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.assetsDir = PP_ASSETS_DIR;
    cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-themeurl-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(cfg.dataDir);
    int warnings = 0;
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l >= engine::LogLevel::Warning && m.find("theme 1 shown") != std::string::npos) ++warnings;
    });
    {
        engine::HeadlessHost host(cfg);
        struct Case {
            int32_t stored;  // 0: nothing stored
            int32_t shown;
            bool logged;
        } cases[] = {{0, 1, false}, {1, 1, false}, {3, 3, false}, {99, 1, true}, {-2, 1, true}};
        // For 99 and -2 the url must be that of YX_ground1 with one warning; for 3 it is that of
        // YX_ground3 with none.
        for (const Case& c : cases) {
            PlayerPrefsMgr::Clear();
            if (c.stored) engine::PlayerPrefs::SetInt("_BackgroudID", c.stored);
            warnings = 0;
            const std::string url = ThemeData::BackgroundUrl();
            const std::string pkg = "YX_ground" + std::to_string(c.shown);
            EXPECT_FALSE(url.empty()) << c.stored;
            EXPECT_EQ(url, gui::UIPackage::GetItemURL(pkg, pkg)) << c.stored;
            EXPECT_EQ(warnings, c.logged ? 1 : 0) << c.stored;
        }
        PlayerPrefsMgr::Clear();
        gui::UIPackage::RemoveAllPackages();
    }
    // The callback writes to the local counter, so it is removed before the test ends.
    engine::Log::RemoveCallback(id);
    std::filesystem::remove_all(cfg.dataDir);
    engine::Log::SetConsoleEnabled(true);
}
}  // namespace
