/*
 * Drives the ad layer from message to simulated ad network and back on a headless engine. The
 * tests script the events a show will produce, send requests through Msg or the glue, step frames
 * or move the clock, and compare the callbacks heard, the calls recorded by AdSimulator and the
 * messages caught by Listener. Ads load once the simulated consent answer is in, so a test calls
 * StartAndLoad before it expects one. Statics outlive a run, which is why the fixture clears them
 * between boots.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/AppOpenAds.h"
#include "phone/ads/FallbackAdNetwork.h"
#include "phone/ads/PrimaryAdNetwork.h"
#include "phone/bridge/JavaBridge.h"
#include "services/ads/AdsCtrl.h"
#include "services/ads/ZqUtilsAds.h"
#include "services/moregames/AutoMgr.h"
#include "services/platform/SDKUtils.h"

using phone::AdEvent;
using phone::AdKind;
using phone::AdNetwork;
using phone::AdSimulator;
using ZqCommon::ZqUtilsAds;

namespace {
// What the ad layer tells the rest of the app.
struct Listener : MessagerBase {
    std::vector<std::string> log;
    Listener() {
        // The casts rely on the sender: UmengLog carries a MsgString2 and CompleteTask a
        // MsgTaskType.
        Bind(MsgID::UmengLog, [this](IMsg* m) -> IMsgRst* {
            auto* s = static_cast<MsgString2*>(m);
            log.push_back(s->_Value1 + " " + s->_Value2);
            return nullptr;
        });
        Bind(MsgID::CompleteTask, [this](IMsg* m) -> IMsgRst* {
            log.push_back("CompleteTask " + std::to_string(static_cast<int>(static_cast<MsgTaskType*>(m)->_Value)));
            return nullptr;
        });
    }
};

class AdsGlueTest : public ::testing::Test {
protected:
    void SetUp() override { Boot("NON_PERSONALIZED"); }
    void TearDown() override { Shutdown(); }

    // Builds a whole run of the app; launches is the stored launch count it starts from. The
    // stores are emptied first so nothing is left from an earlier boot, and the settings are
    // written once the host exists but before the test steps a frame.
    void Boot(const std::string& consent, int32_t launches = 0) {
        engine::Log::SetConsoleEnabled(false);
        phone::JavaBridge::Instance().Reset();
        PlayerPrefsMgr::Clear();
        engine::EngineConfig cfg;
        cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-adsglue-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(cfg.dataDir);
        host = std::make_unique<engine::HeadlessHost>(cfg);
        host->AdvanceRealTime(5);   // the splash has been up for a while
        engine::PlayerPrefs::SetString("phone.consent.answer", consent);
        engine::PlayerPrefs::SetFloat("phone.consent.delay", 0.2f);
        for (const char* net : {"primary", "fallback", "appopen"})
            engine::PlayerPrefs::SetFloat(std::string("phone.ads.") + net + ".loadDelay", 0.1f);
        // The message centre exists before the listener and the ad layer that bind to messages,
        // and Shutdown drops it after both.
        center = std::make_unique<MessageCenter>();
        listener = std::make_unique<Listener>();
        // Made under this name so that InitMgr finds it and adds ZqUtilsAds beside SDKUtils,
        // instead of creating another object.
        main = host->engine().scene().CreateObject("main");
        main->AddComponent<SDKUtils>();
        PlayerPrefsMgr::SetInt("OpenScreenNum", launches);
        SDKUtils::inst()->SetAbOpen(true);
        ads = std::make_unique<AdsCtrl>();
        ads->InitMgr();
        // Holds the extra app-open ad back until 1500 s of run time, out of the way of tests that
        // do not ask for it.
        AutoMgr::_LogIn = 0;
    }
    // Tests call it in mid-run to boot again, so it must leave nothing behind: the static flags
    // belong to no object here and are cleared by hand.
    void Shutdown() {
        ads.reset();
        host.reset();
        listener.reset();
        center.reset();
        PlayerPrefsMgr::Clear();
        ZqUtilsAds::_BannerShowTop = ZqUtilsAds::_BannerShowBtm = ZqUtilsAds::_BannerShowBig = false;
        ZqUtilsAds::isTouch = false;
        AutoMgr::_LogIn = 0;
        engine::Log::SetConsoleEnabled(true);
    }
    // Frames until the consent answer is in and every placement has loaded.
    void StartAndLoad() {
        // Covers the 0.2 s consent delay and the 0.1 s load delays with room to spare. A failed
        // ASSERT in here ends this helper alone; the test that called it goes on.
        host->StepMs(1500);
        ASSERT_TRUE(ZqUtilsAds::inst->isLinkAdsed);
    }
    ZqUtilsAds& glue() { return *ZqUtilsAds::inst; }
    bool BannerShown(const phone::BannerView* v) { return v && AdSimulator::Get().overlay().BannerShown(v); }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<AdsCtrl> ads;
    engine::GameObject* main = nullptr;
};
}  // namespace

TEST_F(AdsGlueTest, ConsentAnswerGatesTheStartAndReachesEveryNetwork) {
    for (bool personalized : {false, true}) {
        SCOPED_TRACE(personalized);
        Shutdown();
        Boot(personalized ? "PERSONALIZED" : "NON_PERSONALIZED");
        // 150 ms is before the consent answer at 200 ms, so nothing may have started.
        host->StepMs(150);
        EXPECT_EQ(glue()._IsChildAds, 0);
        EXPECT_FALSE(glue()._VideoAds1);
        EXPECT_FALSE(Msg::HasVideo());
        StartAndLoad();
        EXPECT_EQ(glue()._IsChildAds, personalized ? 2 : 1);
        EXPECT_EQ(phone::PrimaryAdNetwork::state().mediationConsent, personalized ? 1 : 0);
        EXPECT_EQ(phone::PrimaryAdNetwork::state().mediationAgeRestricted, 1);
        EXPECT_TRUE(phone::PrimaryAdNetwork::state().mediationStarted);
        EXPECT_EQ(phone::FallbackAdNetwork::Agent().consent(), personalized ? 1 : 0);
        auto loads = AdSimulator::Get().CallsStartingWith("primary.load");
        auto more = AdSimulator::Get().CallsStartingWith("fallback.load");
        loads.insert(loads.end(), more.begin(), more.end());
        // Guards the loop below, which would pass without checking anything on an empty list.
        ASSERT_GE(loads.size(), 5u);
        for (const auto& l : loads) EXPECT_NE(l.find(personalized ? "npa=0" : "npa=1"), std::string::npos) << l;
        EXPECT_TRUE(Msg::HasVideo());
        EXPECT_TRUE(Msg::HasIntersVideo());
    }
    // Another answer is ignored: still unstarted.
    Shutdown();
    Boot("");
    glue().OkBack("MAYBE");
    host->StepFrames(3);
    EXPECT_EQ(glue()._IsChildAds, 0);
    EXPECT_FALSE(glue().isLinkAdsed);
}

TEST_F(AdsGlueTest, InterstitialPacing) {
    StartAndLoad();
    std::vector<bool> got;
    auto request = [&] { Msg::ShowInterstitial([&](bool b) { got.push_back(b); }); };
    request();   // within the first 60 s
    EXPECT_EQ(got, std::vector<bool>{false});
    // Boot's 5 s and these 60 s make more than the 60 s needed since _InterTime = 0.
    host->AdvanceRealTime(60);
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Interstitial, {AdEvent::Opened, AdEvent::Closed});
    request();
    EXPECT_EQ(got.size(), 1u);
    host->StepFrames(5);
    EXPECT_EQ(got, (std::vector<bool>{false, true}));
    host->AdvanceRealTime(50);
    request();   // 50 s after the accepted one
    EXPECT_EQ(got, (std::vector<bool>{false, true, false}));
    // Three requests, one show: the refused ones did not reach the network.
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show").size(), 1u);
    // Accepted, but nothing loaded on either network: false inside the send.
    Shutdown();
    Boot("NON_PERSONALIZED");
    // With a fill of 0 no load brings an ad; the request still passes the pacing and is then
    // answered without a frame being stepped.
    engine::PlayerPrefs::SetFloat("phone.ads.primary.fill", 0);
    engine::PlayerPrefs::SetFloat("phone.ads.fallback.fill", 0);
    StartAndLoad();
    host->AdvanceRealTime(60);
    got.clear();
    request();
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_TRUE(AdSimulator::Get().CallsStartingWith("primary.show").empty());
}

TEST_F(AdsGlueTest, RewardedVideoOneCallbackAndTaskCredits) {
    // Nothing loaded: false at once, no credit, answer 1.
    bool answered = false;
    IMsgRst* r = Msg::Send(MsgID::ShowVideo, [&](bool b) { answered = !b; });
    EXPECT_TRUE(answered);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_I(), 1);
    StartAndLoad();
    listener->log.clear();
    // Two requests before the result: only the second hears one, once.
    std::vector<std::string> heard;
    const std::vector<AdEvent> watched = {AdEvent::Opened, AdEvent::Impression, AdEvent::Reward, AdEvent::Closed};
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, watched);
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, watched);
    Msg::ShowVideo([&](bool b) { heard.push_back(std::string("first ") + (b ? "true" : "false")); });
    host->StepFrame();   // the first video is open, so the second request plays the other one
    Msg::ShowVideo([&](bool b) { heard.push_back(std::string("second ") + (b ? "true" : "false")); });
    host->StepFrames(10);
    // The second request's callback replaces the first's in the glue, so both videos play but one
    // answer is given. One answer of true also means one pair of credits, 2 and 14, though two ads
    // ran.
    EXPECT_EQ(heard, std::vector<std::string>{"second true"});
    EXPECT_EQ(listener->log, (std::vector<std::string>{"CompleteTask 2", "CompleteTask 14"}));
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show Rewarded").size(), 2u);
    // Once reloaded: a show that fails calls back false.
    host->StepMs(25000);
    ASSERT_TRUE(Msg::HasVideo());
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, {AdEvent::FailedToShow});
    heard.clear();
    Msg::ShowVideo([&](bool b) { heard.push_back(b ? "true" : "false"); });
    host->StepFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"false"});
    // Rewarded interstitial: no answer record; closing without the reward is false.
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::RewardedInterstitial, {AdEvent::Opened, AdEvent::Closed});
    heard.clear();
    // ShowIntersVideo returns null even for a good request; the callback is the sender's only
    // answer.
    EXPECT_EQ(Msg::Send(MsgID::ShowIntersVideo, [&](bool b) { heard.push_back(b ? "true" : "false"); }), nullptr);
    host->StepFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"false"});
}

TEST_F(AdsGlueTest, BannerMaskFromAdsPos) {
    Msg::Send(MsgID::AdsPos, 4);   // before the start: remembered
    EXPECT_TRUE(ZqUtilsAds::_BannerShowBtm);
    StartAndLoad();
    EXPECT_TRUE(BannerShown(glue()._BtmAds->_AdmobAds->bannerView.get()));
    // The call count is compared, not the banner's state, since a repeated mask must stop before
    // it reaches the networks.
    size_t calls = AdSimulator::Get().calls().size();
    Msg::Send(MsgID::AdsPos, 4);
    EXPECT_EQ(AdSimulator::Get().calls().size(), calls);
    Msg::Send(MsgID::AdsPos, 8);   // large banner at the bottom, bottom banner away
    host->StepMs(500);
    EXPECT_FALSE(BannerShown(glue()._BtmAds->_AdmobAds->bannerView.get()));
    EXPECT_FALSE(phone::FallbackAdNetwork::Agent().bannerDisplayed());
    // ASSERT, because the next line reads the view through the pointer.
    ASSERT_TRUE(BannerShown(glue()._BigAds->_AdmobAds->bannerView.get()));
    EXPECT_EQ(glue()._BigAds->_AdmobAds->bannerView->position(), phone::AdPosition::Bottom);
    Msg::Send(MsgID::AdsPos, 0);
    EXPECT_TRUE(AdSimulator::Get().overlay().banners().empty());
    // The top banner has no ids and never loads.
    Msg::Send(MsgID::AdsPos, 1);
    host->StepMs(500);
    EXPECT_FALSE(glue()._TopAds->_AdmobAds->bannerView);
}

TEST_F(AdsGlueTest, AppOpenAdsFromTheFourthCountedLaunch) {
    for (int32_t before : {2, 3}) {
        SCOPED_TRACE(before);
        Shutdown();
        Boot("NON_PERSONALIZED", before);
        // 1500 - 10 * 150 = 0, so the time condition holds from the start of the run.
        AutoMgr::_LogIn = 150;   // the extra app-open ad at any time
        StartAndLoad();
        AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, {AdEvent::Impression});
        AdSimulator::Get().ScriptShow(AdNetwork::AppOpen, AdKind::AppOpen, {AdEvent::Opened, AdEvent::Closed});
        Msg::ShowVideo(nullptr);
        // With 2 earlier launches this is the third and shows none; with 3 it is the fourth and
        // shows one.
        EXPECT_EQ(phone::AppOpenAds::state().shown, before == 3 ? 1 : 0);
        EXPECT_EQ(listener->log.at(0), "AddOpenAd_Video LogIn:150_1");   // sent either way
    }
}

TEST_F(AdsGlueTest, ReturningToTheApp) {
    StartAndLoad();
    host->StepMs(61000);   // past the first minute of game time
    AdSimulator::Get().ClearCalls();
    // Left after a click, back after 30 s: the away-time interstitial, outside the pacing.
    ZqUtilsAds::isTouch = true;
    host->engine().SetFocus(false);
    host->AdvanceRealTime(30);
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Interstitial, {AdEvent::Opened});
    host->engine().SetFocus(true);
    // Checked before any frame is stepped: the show happens inside SetFocus.
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show Interstitial").size(), 1u);
    // The glue shows this one itself, so AdsCtrl's pacing time is untouched and the next
    // ShowInterstitial is not held back by it.
    EXPECT_EQ(ads->_InterTime, 0.0f);
    host->StepFrames(3);
    // Left without a click: only an app-open ad (none on this launch), no interstitial.
    host->engine().SetFocus(false);
    host->AdvanceRealTime(30);
    host->engine().SetFocus(true);
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show Interstitial").size(), 1u);
    // A pending callback: nothing is shown on return.
    ZqUtilsAds::isTouch = true;
    // A callback held here means a request is still waiting for its result.
    glue()._CallBack = [](bool) {};
    host->engine().SetFocus(false);
    host->AdvanceRealTime(30);
    host->engine().SetFocus(true);
    // The broader prefix counts shows of any kind; the one found is from the first return.
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show").size(), 1u);
}

TEST_F(AdsGlueTest, EveryRequestHearsItsAnswerEvenAClosedVideoOrOneMadeInsideACallback) {
    StartAndLoad();
    // Closed before its impression: false, and nothing is left pending.
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, {AdEvent::Opened, AdEvent::Closed});
    std::vector<std::string> heard;
    Msg::ShowVideo([&](bool b) { heard.push_back(std::string("video ") + (b ? "true" : "false")); });
    host->StepFrames(10);
    EXPECT_EQ(heard, std::vector<std::string>{"video false"});
    // A callback left behind would keep the ads on returning to the app from showing, as the test
    // above relies on.
    EXPECT_FALSE(glue()._CallBack);
    // A chain: the answer to one request makes the next, which keeps its own callback.
    host->StepMs(25000);
    ASSERT_TRUE(Msg::HasVideo());
    heard.clear();
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded,
                                  {AdEvent::Opened, AdEvent::Impression, AdEvent::Reward, AdEvent::Closed});
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Interstitial, {AdEvent::Opened, AdEvent::Closed});
    Msg::ShowVideo([&](bool b) {
        heard.push_back(std::string("video ") + (b ? "true" : "false"));
        // Calls the glue directly, so AdsCtrl's 60 s pacing plays no part. It runs while the first
        // callback is still executing; if the glue cleared _CallBack after running it, this new
        // one would be lost.
        ZqUtilsAds::OnShowInterstitial([&](bool c) { heard.push_back(std::string("inter ") + (c ? "true" : "false")); });
    });
    host->StepFrames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"video true", "inter true"}));
    EXPECT_FALSE(glue()._CallBack);
}
