/*
 * Plays six launches in a row against one preference store and checks the count, the rating offer
 * and the more-games gate on each, then one launch after the store page was opened. Each launch
 * gets a new MessageCenter and AutoMgr, while the stored count carries over as it would between
 * runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "services/moregames/AutoMgr.h"

namespace {
// The rate-us logic: whether the store page was opened, and the offers it gets.
struct RateProbe : MessagerBase {
    bool reviewed = false;
    std::vector<int32_t> offers;
    RateProbe() {
        Bind(MsgID::CanReview, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(reviewed); });
        Bind(MsgID::OpenGoodWnd, [this](IMsg* m) -> IMsgRst* {
            auto* v = dynamic_cast<MsgInt*>(m);
            // A record of another type is noted as -1, so it fails the comparison with the
            // expected 1.
            offers.push_back(v ? v->_Value : -1);
            return MsgRstInt::One();
        });
    }
};
}  // namespace

TEST(AutoMgr, CountsLaunchesOffersRatingOnOddCountsAndOpensTheGate) {
    engine::Log::SetConsoleEnabled(false);
    PlayerPrefsMgr::Clear();
    engine::EngineConfig cfg;
    cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-automgr-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(cfg.dataDir);
    auto host = std::make_unique<engine::HeadlessHost>(cfg);
    bool timeOk = false;
    // The lambda refers to the local timeOk, which is why LoginTimeOk is cleared before the test
    // ends.
    AutoMgr::LoginTimeOk = [&] { return timeOk; };

    struct Launch { int32_t logIn; bool offer; bool gateLate; bool gateEarly; };
    // gateEarly: before this run's count arrives (0 counts as new).
    const std::vector<Launch> launches = {
        {0, false, false, false}, {1, true, false, false}, {2, false, false, false},
        {3, true, true, false},   {4, false, true, false}, {5, true, true, false},
    };
    for (const Launch& l : launches) {
        SCOPED_TRACE(l.logIn);
        MessageCenter center;
        // The static survives the loop, so it is put back to 0 to stand for a fresh process.
        AutoMgr::_LogIn = 0;
        AutoMgr mgr;
        mgr.InitMgr();
        // Bound before the send, because AutoOpenWnd asks CanReview and may send OpenGoodWnd while
        // it runs.
        RateProbe rate;
        EXPECT_EQ(AutoMgr::_OpenMoreGame(), l.gateEarly);
        IMsgRst* r = Msg::Send(MsgID::AutoOpenWnd);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->_I(), 1);
        EXPECT_EQ(AutoMgr::_LogIn, l.logIn);
        // The store already holds the next launch's number while _LogIn keeps this one's.
        EXPECT_EQ(PlayerPrefsMgr::GetInt("AutoFirst", 0), l.logIn + 1);
        EXPECT_EQ(rate.offers, l.offer ? std::vector<int32_t>{1} : std::vector<int32_t>{});
        EXPECT_EQ(AutoMgr::_OpenMoreGame(), l.gateLate);
        timeOk = true;
        EXPECT_TRUE(AutoMgr::_OpenMoreGame()) << "the first-launch time rule opens it too";
        timeOk = false;
    }

    // Once the store page was opened no launch offers again.
    {
        MessageCenter center;
        AutoMgr mgr;
        mgr.InitMgr();
        RateProbe rate;
        rate.reviewed = true;
        // An odd, non-zero count, which would bring an offer if reviewed were false.
        PlayerPrefsMgr::SetInt("AutoFirst", 7);
        Msg::Send(MsgID::AutoOpenWnd);
        EXPECT_EQ(AutoMgr::_LogIn, 7);
        EXPECT_TRUE(rate.offers.empty());
    }
    AutoMgr::_LogIn = 0;
    AutoMgr::LoginTimeOk = nullptr;
    PlayerPrefsMgr::Clear();
    // The host goes before its data folder is deleted.
    host.reset();
    std::filesystem::remove_all(cfg.dataDir);
    engine::Log::SetConsoleEnabled(true);
}
