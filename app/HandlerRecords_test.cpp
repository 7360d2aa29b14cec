#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"

// Every handler family of the running game, sent a record of the wrong type:
// each logs which record it needs and ignores the send, and play goes on.
TEST(HandlerRecords, EveryHandlerFamilyLogsAndIgnoresAWrongRecord) {
    auto run = app::AppDriver::Fresh(3);
    auto& d = *run;
    d.StepMs(3000);  // every manager is up with the main window
    ASSERT_TRUE(d.Find("MainWnd"));
    const int32_t coins = Msg::GetCoins();
    struct Case {
        MsgID id;
        bool sendText;  // a text record where a number is needed; else a number where something else is
        const char* family;
    };
    const Case cases[] = {
        {MsgID::RefashCoin, true, "UIRoot"},          {MsgID::UmengLog, false, "AnalyseMgr"},
        {MsgID::UmengLvEnter, true, "AnalyseMgr"},    {MsgID::UmengLvFail, true, "AnalyseMgr"},
        {MsgID::AdsPos, true, "AdsCtrl"},             {MsgID::ShowVideo, false, "AdsCtrl"},
        {MsgID::ShowInterstitial, false, "AdsCtrl"},  {MsgID::ShowIntersVideo, false, "AdsCtrl"},
        {MsgID::PlayClipSound, false, "SoundMgr"},    {MsgID::SetVibrator, true, "VibratorMgr"},
        {MsgID::OpenPauseWnd, true, "PauseMgr"},      {MsgID::CompleteTask, false, "TaskMgr"},
        {MsgID::UseCoin, true, "ShopMgr"},            {MsgID::UpLv, true, "ExpMgr"},
        {MsgID::PlayLoopBeizer, false, "BeizerMgr"},  {MsgID::OpenDiceNullStep, false, "DiceResultMgr"},
        {MsgID::OpenContinue, false, "ContinueMgr"},  {MsgID::TaskRed, true, "MainLogic"},
        {MsgID::SelectedDiceTool, true, "DiceMgr"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
            if (l == engine::LogLevel::Error) errors.push_back(m);
        });
        if (c.sendText) Msg::Send(MsgString::Get(c.id, "12"));
        else Msg::Send(MsgInt::Get(c.id, 12));
        engine::Log::RemoveCallback(id);
        bool named = false;
        for (auto& e : errors) named = named || e.find(c.family) != std::string::npos;
        EXPECT_TRUE(named) << c.family << " (id " << static_cast<int>(c.id) << ") did not log the wrong record";
    }
    d.StepMs(500);
    EXPECT_EQ(Msg::GetCoins(), coins);
    EXPECT_TRUE(d.Find("MainWnd"));
}
