/*
 * Checks resource lookup against a temporary folder holding two files that differ only in
 * extension, then counts the warnings for a missing path and a refused one. The root and the
 * console switch are static, so both are put back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::Resources;

TEST(Resources, PathWithoutExtensionFindsItsFileAndMissingOneReports) {
    fs::path root = fs::temp_directory_path() / ("pp-res-" + std::to_string(::getpid()));
    fs::create_directories(root / "cfg");
    engine::WriteFile((root / "cfg" / "sound.txt").string(), "a\tb\n");
    engine::WriteFile((root / "cfg" / "sound.json").string(), "{}");
    std::string old = Resources::Root();
    Resources::SetRoot(root.string());

    ASSERT_TRUE(Resources::Find("cfg/sound").has_value());
    EXPECT_EQ(fs::path(*Resources::Find("cfg/sound")).filename(), "sound.txt");  // fixed order: .txt first
    EXPECT_EQ(*Resources::LoadText("cfg/sound"), "a\tb\n");

    std::vector<std::string> warnings;
    engine::Log::SetConsoleEnabled(false);
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel) { warnings.push_back(m); });
    EXPECT_FALSE(Resources::LoadText("cfg/nothing").has_value());
    EXPECT_FALSE(Resources::LoadText("../etc/passwd").has_value());
    // The callback writes to the local list by reference, so it must be removed before the test
    // returns.
    engine::Log::RemoveCallback(id);
    engine::Log::SetConsoleEnabled(true);
    // The missing path warns once, in LoadText. The refused path warns twice, in Find and again in
    // LoadText.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("cfg/nothing"), std::string::npos);

    Resources::SetRoot(old);
    fs::remove_all(root);
}
