/*
 * Sends seven events through the analytics calls, one of them before the start, then reads the
 * file back and compares it with the in-memory records. It covers order, numbering, the started
 * mark, empty and invalid labels, and that the application key is not written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "phone/analytics/AnalyticsSdk.h"

using namespace phone;

TEST(AnalyticsSdkTest, OneJsonLinePerEventInOrder) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("pp-analytics-" + std::to_string(::getpid()));
    // Events are appended, so lines left by an earlier run with the same process id would spoil
    // the count.
    std::filesystem::remove_all(dir);
    engine::DataFolder::Set(dir.string());
    // The state is shared by the whole process; without this the numbering might not begin at 1.
    AnalyticsSdk::Reset();

    AnalyticsSdk::OnEvent("Early", "before start");
    AnalyticsSdk::Init("0123456789abcdef01234567", "desktop");
    AnalyticsSdk::OnEvent("InCome", "在线奖励:50");
    AnalyticsSdk::OnEvent("Empty", "");
    AnalyticsSdk::StartLevel("3");
    AnalyticsSdk::FinishLevel("3");
    AnalyticsSdk::FailLevel("4");
    AnalyticsSdk::OnEvent("Bad", std::string("\xff\xfe", 2));   // not UTF-8: kept, never a throw

    std::ifstream in(AnalyticsSdk::FilePath());
    std::vector<engine::Json> lines;
    for (std::string l; std::getline(in, l);) {
        // Each line is parsed alone, which proves that no record spreads over two lines.
        auto j = engine::ParseJson(l, "analytics line");
        ASSERT_TRUE(j) << l;
        lines.push_back(*j);
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["started"], false);
    EXPECT_EQ(lines[1]["id"], "InCome");
    EXPECT_EQ(lines[1]["label"], "在线奖励:50");
    EXPECT_EQ(lines[1]["started"], true);
    EXPECT_EQ(lines[2]["label"], "");
    EXPECT_EQ(lines[3]["type"], "levelStart");
    EXPECT_EQ(lines[4]["type"], "levelFinish");
    EXPECT_EQ(lines[5]["type"], "levelFail");
    EXPECT_EQ(lines[5]["id"], "4");
    // The event sent before Init has number 1, so the seven lines run from 1 to 7 without a gap.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["seq"], static_cast<int>(i) + 1);
    ASSERT_EQ(AnalyticsSdk::records().size(), 7u);
    EXPECT_EQ(AnalyticsSdk::records()[1].label, "在线奖励:50");
    // The key stays out of the file.
    std::ifstream again(AnalyticsSdk::FilePath());
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string all((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("0123456789abcdef01234567"), std::string::npos);
    engine::Log::SetConsoleEnabled(true);
}
