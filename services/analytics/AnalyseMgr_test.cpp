/*
 * Checks the analytics path from a bus message to the SDK's records and its log file, and the rule
 * for starting the SDK from a sign string. The SDK keeps its state in statics, so each test resets
 * it before use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "phone/analytics/AnalyticsSdk.h"
#include "services/analytics/AnalyseMgr.h"
#include "services/analytics/AnalyseUtils.h"

TEST(AnalyseMgrTest, BusReportsReachTheLogInOrderWithTheirLabels) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("pp-analyse-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The data folder is set to an empty directory of this process, so lines from an earlier run
    // cannot add to the count below.
    engine::DataFolder::Set(dir.string());
    phone::AnalyticsSdk::Reset();
    MessageCenter center;
    AnalyseMgr mgr;
    mgr.InitMgr();

    // The handler answers nothing, so Send gives back null even though the report was taken.
    EXPECT_EQ(Msg::Send(MsgID::UmengLog, std::string("CleanAds"), std::string("Interstitial")), nullptr);
    Msg::UmengLog("Brightness", "");   // an empty label is passed on
    EXPECT_EQ(Msg::Send(MsgID::UmengLvEnter, 7), nullptr);
    Msg::Send(MsgID::UmengLvSuccess, 7);
    Msg::Send(MsgID::UmengLvFail, 8);

    const auto& rec = phone::AnalyticsSdk::records();
    // Five sends give five records in sending order, though Start was not called here.
    ASSERT_EQ(rec.size(), 5u);
    EXPECT_EQ(rec[0].id, "CleanAds");
    EXPECT_EQ(rec[0].label, "Interstitial");
    EXPECT_EQ(rec[1].id, "Brightness");
    EXPECT_EQ(rec[1].label, "");
    EXPECT_EQ(rec[2].type, "levelStart");
    EXPECT_EQ(rec[2].id, "7");
    EXPECT_EQ(rec[3].type, "levelFinish");
    EXPECT_EQ(rec[4].type, "levelFail");
    EXPECT_EQ(rec[4].id, "8");
    std::ifstream in(phone::AnalyticsSdk::FilePath());
    int lines = 0;
    for (std::string l; std::getline(in, l);) ++lines;
    // The file holds one line per record, the empty label included.
    EXPECT_EQ(lines, 5);
    engine::Log::SetConsoleEnabled(true);
}

TEST(AnalyseMgrTest, SignStringStartsTheSdkOnlyWithThreeFields) {
    engine::Log::SetConsoleEnabled(false);
    struct Case { const char* sign; bool starts; };
    // Two fields are one short of a start; the third makes it succeed.
    const Case cases[] = {{"", false}, {"1|0123456789abcdef01234567", false}, {"1|0123456789abcdef01234567|desktop", true}};
    for (const Case& c : cases) {
        phone::AnalyticsSdk::Reset();
        EXPECT_EQ(AnalyseUtils::Start(c.sign), c.starts) << c.sign;
        EXPECT_EQ(phone::AnalyticsSdk::started(), c.starts) << c.sign;
    }
    phone::AnalyticsSdk::Reset();
    engine::Log::SetConsoleEnabled(true);
}
