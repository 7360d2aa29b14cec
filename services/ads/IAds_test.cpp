/*
 * Drives the ad units frame by frame against simulated networks and checks their statuses, results
 * and network calls. A test scripts the answers first, then steps a unit; each step moves both
 * clocks and pumps the networks before the unit's Update, so a status changed by a callback is
 * seen in the same frame. The simulator, settings, clock and consent flag are shared between
 * tests, which is why the fixture resets the first three around each test and the consent test
 * restores its flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/MsgRecords.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/FallbackAdNetwork.h"
#include "services/ads/BannerMgr.h"
#include "services/ads/InterstitialAds.h"
#include "services/ads/InterstitialMgr.h"
#include "services/ads/InterstitialVideoAds.h"
#include "services/ads/VideoAds.h"
#include "services/ads/VideoMgr.h"

using namespace ZqCommon;
using phone::AdEvent;
using phone::AdKind;
using phone::AdNetwork;
using phone::AdSimulator;

namespace {
// Records the analytics events the ad units send.
struct UmengSpy : MessagerBase {
    std::vector<std::pair<std::string, std::string>> events;
    UmengSpy() {
        Bind(MsgID::UmengLog, [this](IMsg* m) -> IMsgRst* {
            auto* s = static_cast<MsgString2*>(m);
            events.emplace_back(s->_Value1, s->_Value2);
            return nullptr;
        });
    }
};

// Frames without an engine: the frame time and the real clock are injected,
// the simulated networks pumped by hand.
class AdUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Time::Reset();
        engine::Time::SetRealClock([this] { return real; });
        engine::PlayerPrefs::DeleteAll();
        // With no delay the answers arrive within the few frames that StepUntil allows;
        // BannerRules raises this one to catch a load in progress.
        engine::PlayerPrefs::SetFloat("phone.ads.primary.loadDelay", 0.0f);
        engine::PlayerPrefs::SetFloat("phone.ads.fallback.loadDelay", 0.0f);
        engine::PlayerPrefs::SetFloat("phone.ads.fallback.initDelay", 0.0f);
        AdSimulator::Get().Reset();
        // The bus is created before the spy, whose constructor binds a handler, and TearDown
        // releases them in the reverse order.
        bus = std::make_unique<MessageCenter>();
        spy = std::make_unique<UmengSpy>();
    }
    void TearDown() override {
        spy.reset();
        bus.reset();
        AdSimulator::Get().Reset();
        engine::Time::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Log::SetConsoleEnabled(true);
    }
    // One frame of 16 ms: the networks answer, then the unit updates.
    template <class U>
    int32_t Step(U& unit, float dt = 0.016f) {
        // The frame time is set before Update, which subtracts it from the reload countdown, and
        // the real clock moves by the same amount for the expiry check.
        engine::Time::BeginFrame(dt);
        real += dt;
        AdSimulator::Get().Pump();
        // BannerMgr::Update returns nothing, so the step reports -1, the units' value for no
        // result.
        if constexpr (std::is_void_v<decltype(unit.Update())>) {
            unit.Update();
            return -1;
        } else {
            return unit.Update();
        }
    }
    template <class U>
    void StepUntil(U& unit, ADS_STATUS s, int limit = 20) {
        for (int i = 0; i < limit && unit._Status != s; ++i) Step(unit);
        // A unit that already has the status is not stepped at all. ASSERT_EQ ends only this
        // helper, so the calling test runs on after a miss.
        ASSERT_EQ(unit._Status, s);
    }
    // Starts well above zero, so a load time taken from it cannot be mistaken for -1 or for the
    // initial 0.
    double real = 100;
    std::unique_ptr<MessageCenter> bus;
    std::unique_ptr<UmengSpy> spy;
};

struct ShowCase {
    const char* name;
    AdKind kind;
    std::vector<AdEvent> events;
    // The results an update gave after the show, as (update number, result).
    std::vector<std::pair<int, int>> results;
};
}  // namespace

TEST_F(AdUnitTest, ShowEventsGiveOneResultPerShow) {
    using E = AdEvent;
    // One scripted event arrives per update, so the update number is the position of the deciding
    // event: a rewarded video succeeds on its impression at 2, while a rewarded interstitial waits
    // for the reward at 3. For a plain interstitial even a failed show gives 1. With no event the
    // watchdog answers at update 63, after 63 x 16 = 1008 ms.
    const ShowCase cases[] = {
        {"interstitial opened then closed", AdKind::Interstitial, {E::Opened, E::Closed}, {{1, 1}}},
        {"interstitial failed to show", AdKind::Interstitial, {E::FailedToShow}, {{1, 1}}},
        {"interstitial silent: the watchdog", AdKind::Interstitial, {}, {{63, 1}}},
        {"interstitial event after the watchdog", AdKind::Interstitial, {}, {{63, 1}}},
        {"video impression, reward, close", AdKind::Rewarded, {E::Opened, E::Impression, E::Reward, E::Closed}, {{2, 1}}},
        {"video impression only, then close", AdKind::Rewarded, {E::Opened, E::Impression, E::Closed}, {{2, 1}}},
        {"video closed before the impression", AdKind::Rewarded, {E::Opened, E::Closed}, {{2, 0}}},
        {"video fails to show", AdKind::Rewarded, {E::FailedToShow}, {{1, 0}}},
        {"rewarded interstitial with the reward", AdKind::RewardedInterstitial, {E::Opened, E::Impression, E::Reward, E::Closed}, {{3, 1}}},
        {"rewarded interstitial closed without it", AdKind::RewardedInterstitial, {E::Opened, E::Impression, E::Closed}, {{3, 0}}},
        {"rewarded interstitial fails to show", AdKind::RewardedInterstitial, {E::FailedToShow}, {{1, 0}}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdSimulator::Get().Reset();
        std::unique_ptr<IAds> unit;
        if (c.kind == AdKind::Interstitial) unit = std::make_unique<InterstitialAds>(std::vector<std::string>{"i"});
        else if (c.kind == AdKind::Rewarded) unit = std::make_unique<VideoAds>(std::vector<std::string>{"v"});
        else unit = std::make_unique<InterstitialVideoAds>(std::vector<std::string>{"r"});
        StepUntil(*unit, ADS_STATUS::DONE);
        std::vector<AdEvent> events = c.events;
        if (std::string(c.name) == "interstitial event after the watchdog") {
            // The ad opens long after the watchdog gave its result: no second result.
            for (int i = 0; i < 70; ++i) events.push_back(E::Clicked);
            // The 70 clicks take updates 1 to 70, so Opened comes at 71, after the watchdog's 63
            // and within the 90 updates below.
            events.push_back(E::Opened);
        }
        AdSimulator::Get().ScriptShow(AdNetwork::Primary, c.kind, events);
        unit->Show();
        std::vector<std::pair<int, int>> got;
        // Runs past the last expected result and collects every one, so a second result would make
        // the comparison fail.
        for (int n = 1; n <= 90; ++n)
            if (int r = Step(*unit); r != -1) got.emplace_back(n, r);
        EXPECT_EQ(got, c.results);
    }
}

TEST_F(AdUnitTest, FirstLoadOnTheSecondUpdateAndTheIdWalk) {
    // Answers in call order: the first id fails and the second loads, then both ids fail in the
    // next walk.
    AdSimulator::Get().ScriptLoads(AdNetwork::Primary, AdKind::Interstitial, {false, true, false, false});
    InterstitialAds unit({"first", "second"});
    // The countdown starts at 0 and must be below 0 to load, so the first update only lowers it to
    // -0.016 and the second starts the load.
    Step(unit);
    EXPECT_EQ(unit._Status, ADS_STATUS::NONE);
    Step(unit);
    EXPECT_EQ(unit._Status, ADS_STATUS::LOAD);
    EXPECT_FLOAT_EQ(unit._LastTime, 15.0f - 0.016f);
    StepUntil(unit, ADS_STATUS::DONE);
    EXPECT_EQ(unit._IdIndex, 1);
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.load").size(), 2u);
    EXPECT_EQ(unit._CanLookTime, static_cast<int32_t>(real));

    // Shown; then the next walk (both ids fail) and the one after it, each
    // once the 15 s countdown of frame time has run out.
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Interstitial, {AdEvent::Opened});
    unit.Show();
    std::vector<int> loadsAt;
    size_t seen = AdSimulator::Get().CallsStartingWith("primary.load").size();
    for (int n = 1; n <= 2000; ++n) {
        Step(unit);
        for (size_t now = AdSimulator::Get().CallsStartingWith("primary.load").size(); seen < now; ++seen)
            loadsAt.push_back(n);
    }
    // Two calls belong to the walk that fails and one to the walk after it; 2000 frames hold two
    // countdowns of 937.5 frames but not three.
    ASSERT_EQ(loadsAt.size(), 3u);
    EXPECT_NEAR(loadsAt[0], 15 / 0.016, 3);       // counted from the first load
    EXPECT_LE(loadsAt[1] - loadsAt[0], 2);          // the walk moves on at once
    EXPECT_NEAR(loadsAt[2] - loadsAt[0], 15 / 0.016, 3);
}

TEST_F(AdUnitTest, LoadedAdsExpireAfter3000Seconds) {
    InterstitialAds inter({"i"});
    VideoAds video({"v"});
    InterstitialVideoAds rewardedInter({"r"});
    StepUntil(inter, ADS_STATUS::DONE);
    StepUntil(video, ADS_STATUS::DONE);
    StepUntil(rewardedInter, ADS_STATUS::DONE);
    for (int i = 0; i < 1000; ++i) Step(inter);   // its reload countdown runs out meanwhile
    // The 1000 steps already aged the ad by 16 s, so this brings it to about 2999 s, still within
    // the limit of 3000; two more seconds take it past.
    real += 2999 - 16;
    EXPECT_TRUE(inter.IsLoaded());
    real += 2;
    EXPECT_FALSE(inter.IsLoaded());
    // Asking again must not log a second CleanAds: the event list below holds a single
    // Interstitial entry.
    EXPECT_FALSE(inter.IsLoaded());
    // These two were stepped only until loaded, so most of their countdown remains and no reload
    // can overwrite the -1.
    Step(video);
    Step(rewardedInter);
    EXPECT_EQ(video._CanLookVideoTime, -1);
    EXPECT_EQ(rewardedInter._CanLookVideoTime, -1);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(spy->events, (std::vector<P>{{"CleanAds", "Interstitial"}, {"CleanAds", "VideoAds"},
                                           {"CleanAds", "InterstitialVideoAds"}}));
    // The countdown ran out long ago: the reload follows on the next update.
    size_t loads = AdSimulator::Get().CallsStartingWith("primary.load").size();
    Step(inter);
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.load").size(), loads + 1);
}

TEST_F(AdUnitTest, RequestsCarryTheConsentAnswer) {
    for (bool npa : {true, false}) {
        IAds::nonPersonalized = npa;
        AdSimulator::Get().ClearCalls();
        VideoAds video({"v"});
        StepUntil(video, ADS_STATUS::DONE);
        auto loads = AdSimulator::Get().CallsStartingWith("primary.load");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0], npa ? "primary.load Rewarded npa=1" : "primary.load Rewarded npa=0");
    }
    // The flag is static and shared by all units, so later tests need the default back.
    IAds::nonPersonalized = true;
}

TEST_F(AdUnitTest, BannerRules) {
    auto shown = [](const void* v) { return AdSimulator::Get().overlay().BannerShown(v); };
    {
        // Asked for while loading: shown once loaded.
        BannerAds b(phone::AdPosition::Bottom, {360, 56}, false, {"b"});
        // 0.1 s is more than six frames of 16 ms, so the load is still running after two steps;
        // the setting also holds for the next block, which hides a banner during its load.
        engine::PlayerPrefs::SetFloat("phone.ads.primary.loadDelay", 0.1f);
        Step(b);
        Step(b);
        ASSERT_EQ(b._Status, ADS_STATUS::LOAD);
        b.BeginLoad(false);
        StepUntil(b, ADS_STATUS::DONE);
        EXPECT_TRUE(shown(b.bannerView.get()));
        // Loaded banners only move and show: no second load.
        b.SetPos(phone::AdPosition::Top);
        // In DONE this goes straight to Show, which applies the stored Top position.
        b.BeginLoad(false);
        EXPECT_EQ(AdSimulator::Get().overlay().banners().at(0).pos, phone::AdPosition::Top);
        EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.load").size(), 1u);
    }
    {
        // Wanted, then hidden before the load finished: hidden when it loads.
        BannerAds b(phone::AdPosition::Bottom, {360, 56}, true, {"b"});
        Step(b);
        Step(b);
        b.Hide();
        StepUntil(b, ADS_STATUS::DONE);
        EXPECT_FALSE(shown(b.bannerView.get()));
    }
    {
        // No ids: it never loads.
        BannerAds top(phone::AdPosition::Top, {360, 56}, true, {});
        for (int i = 0; i < 100; ++i) Step(top);
        // BeginLoad returned before creating a view, yet IAds::Update set LOAD after it, so the
        // unit waits in LOAD with no view.
        EXPECT_EQ(top._Status, ADS_STATUS::LOAD);
        EXPECT_FALSE(top.bannerView);
    }
}

TEST_F(AdUnitTest, FallbackBannerCoversForTheMissingPrimaryOne) {
    auto& agent = phone::FallbackAdNetwork::Agent();
    for (bool primaryFills : {true, false}) {
        SCOPED_TRACE(primaryFills);
        AdSimulator::Get().Reset();
        AdSimulator::Get().ScriptLoads(AdNetwork::Primary, AdKind::Banner, {primaryFills});
        BannerMgr mgr(phone::AdPosition::Bottom, {360, 56}, {"b"}, true);
        mgr.InitIronSource(phone::AdPosition::Bottom, {320, 50}, {""}, true);
        // Ten frames are far below the 15 s pause, so a failed primary banner is not retried
        // before the checks.
        for (int i = 0; i < 10; ++i) Step(mgr);
        EXPECT_EQ(phone::FallbackAdNetwork::Agent().bannerLoaded(), true);
        EXPECT_EQ(phone::FallbackAdNetwork::Agent().bannerDisplayed(), !primaryFills);
        // Not wanted any more: both hidden, and the per-frame calls leave it so.
        mgr.HideAds();
        for (int i = 0; i < 5; ++i) Step(mgr);
        EXPECT_FALSE(phone::FallbackAdNetwork::Agent().bannerDisplayed());
        // In the failing pass the primary view has been destroyed, so the pointer is tested before
        // it is looked up.
        EXPECT_FALSE(mgr._AdmobAds->bannerView && AdSimulator::Get().overlay().BannerShown(mgr._AdmobAds->bannerView.get()));
    }
    (void)agent;
}

TEST_F(AdUnitTest, PlacementsPreferThePrimaryNetwork) {
    auto& agent = phone::FallbackAdNetwork::Agent();
    agent.Init("key", {"REWARDED_VIDEO", "INTERSTITIAL"});
    // Interstitial: primary expired, fallback ready -> the fallback shows.
    InterstitialMgr inter({"i"});
    inter.InitIronSource({});
    for (int i = 0; i < 10; ++i) Step(inter);
    ASSERT_TRUE(inter.IsOnAdmobLoaded());
    // Moves only the real clock, so the primary ad passes 3000 s without a frame in which a reload
    // could start.
    real += 3001;
    EXPECT_FALSE(inter.IsOnAdmobLoaded());
    EXPECT_TRUE(inter.IsLoaded());
    AdSimulator::Get().ScriptShow(AdNetwork::Fallback, AdKind::Interstitial, {AdEvent::Opened, AdEvent::Closed});
    inter.Show();
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("fallback.show Interstitial").size(), 1u);
    std::vector<int> results;
    for (int i = 0; i < 5; ++i)
        if (int r = Step(inter); r != -1) results.push_back(r);
    EXPECT_EQ(results, std::vector<int>{1});

    // Video: both networks have one -> the primary plays.
    VideoMgr video({"v"});
    video.InitIronSource();
    for (int i = 0; i < 10; ++i) Step(video);
    ASSERT_GT(video._AdmobAds->_CanLookVideoTime, 0);
    ASSERT_EQ(video._IronSource->_Status, ADS_STATUS::DONE);
    // Drops the calls recorded for the interstitial, whose fallback show would otherwise match the
    // last check below.
    AdSimulator::Get().ClearCalls();
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded, {AdEvent::Impression});
    video.Show();
    EXPECT_EQ(AdSimulator::Get().CallsStartingWith("primary.show Rewarded").size(), 1u);
    EXPECT_TRUE(AdSimulator::Get().CallsStartingWith("fallback.show").empty());
}
