/*
 * Runs the simulated ads inside a headless engine, stepping frames by hand and checking which
 * callbacks have arrived after each step. The fixture gives each test its own engine and short
 * delays, then installs the simulator singleton into it. Outcomes are forced with scripts where
 * the order of events matters, while other tests go through the real overlay with taps and watch
 * time. Frame counts stand for time here, at 0.016 s a frame, so they have to be adjusted together
 * with the delays.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/AppOpenAds.h"
#include "phone/ads/BannerView.h"
#include "phone/ads/FallbackAdNetwork.h"
#include "phone/ads/FullScreenAd.h"
#include "phone/bridge/JavaBridge.h"

using namespace phone;

namespace {
engine::EngineConfig config(const std::string& name) {
    engine::EngineConfig c;
    // Test name and process id keep the settings of tests running side by side apart.
    c.dataDir = (std::filesystem::temp_directory_path() / ("pp-ads-" + name + "-" + std::to_string(::getpid()))).string();
    // Leftovers under the same name would otherwise bring old settings, such as fill rates, into
    // this run.
    std::filesystem::remove_all(c.dataDir);
    c.seed = 7;
    return c;
}

class AdSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        host = std::make_unique<engine::HeadlessHost>(config(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        AdSimulator::Get().Install(host->engine());
        engine::PlayerPrefs::SetFloat("phone.ads.primary.loadDelay", 0.1f);
        engine::PlayerPrefs::SetFloat("phone.ads.fallback.loadDelay", 0.1f);
        engine::PlayerPrefs::SetFloat("phone.ads.appopen.loadDelay", 0.1f);
        engine::PlayerPrefs::SetFloat("phone.ads.watchSeconds", 1.0f);
    }
    void TearDown() override {
        // Destroying the host releases the hooks and with them the simulator's token; without
        // that, Install in the next SetUp would return early and leave the new engine without
        // hooks.
        host.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    // Returns null when the load isn't filled. The callback writes to a local variable, so the
    // answer has to arrive within the ten frames stepped here: 0.16 s against a load delay of 0.1
    // s.
    std::shared_ptr<FullScreenAd> LoadAd(AdKind kind) {
        std::shared_ptr<FullScreenAd> ad;
        FullScreenAd::Load(kind, "unit", AdRequest{}, [&](std::shared_ptr<FullScreenAd> a, const std::string&) { ad = a; });
        host->StepFrames(10);
        return ad;
    }
    std::unique_ptr<engine::HeadlessHost> host;
};
}  // namespace

TEST_F(AdSimTest, LoadAnswersAfterItsDelayOnALaterFrame) {
    // Covers the first two loads below; the third finds the script used up.
    AdSimulator::Get().ScriptLoads(AdNetwork::Primary, AdKind::Interstitial, {false, true});
    std::vector<std::string> answers;
    auto cb = [&](std::shared_ptr<FullScreenAd> ad, const std::string& err) { answers.push_back(ad ? "ad" : err); };
    engine::PlayerPrefs::SetFloat("phone.ads.primary.loadDelay", 0.0f);
    FullScreenAd::Load(AdKind::Interstitial, "unit", AdRequest{}, cb);
    EXPECT_TRUE(answers.empty());          // never inside the call
    // Even with a delay of zero the answer needs one frame.
    host->StepFrame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], "no fill");
    engine::PlayerPrefs::SetFloat("phone.ads.primary.loadDelay", 0.5f);
    FullScreenAd::Load(AdKind::Interstitial, "unit", AdRequest{}, cb);
    host->StepFrames(30);                   // 0.48 s
    EXPECT_EQ(answers.size(), 1u);
    // Brings the total to 32 frames, or 0.512 s, just past the 0.5 s delay.
    host->StepFrames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], "ad");
    // With no script the fill rate decides.
    engine::PlayerPrefs::SetFloat("phone.ads.primary.fill", 0.0f);
    FullScreenAd::Load(AdKind::Interstitial, "unit", AdRequest{}, cb);
    // The 0.5 s delay is still in force, and 40 frames make 0.64 s.
    host->StepFrames(40);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], "no fill");
}

TEST_F(AdSimTest, ScriptedShowDeliversOneEventPerFrame) {
    auto ad = LoadAd(AdKind::Rewarded);
    ASSERT_TRUE(ad);
    std::vector<std::string> seen;
    ad->OnAdFullScreenContentOpened = [&] { seen.push_back("open"); };
    ad->OnAdImpressionRecorded = [&] { seen.push_back("impression"); };
    ad->OnAdFullScreenContentClosed = [&] { seen.push_back("close"); };
    AdSimulator::Get().ScriptShow(AdNetwork::Primary, AdKind::Rewarded,
                                  {AdEvent::Opened, AdEvent::Impression, AdEvent::Reward, AdEvent::Closed});
    ad->Show([&](const RewardItem&) { seen.push_back("reward"); });
    EXPECT_TRUE(seen.empty());
    // Checking the count after each frame proves the spacing, which the final comparison of the
    // order alone would not.
    for (size_t n = 1; n <= 4; ++n) {
        host->StepFrame();
        EXPECT_EQ(seen.size(), n);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "impression", "reward", "close"}));
    // A scripted show reports its events without starting the overlay.
    EXPECT_FALSE(AdSimulator::Get().overlay().active());
}

TEST_F(AdSimTest, OverlayRewardsOnlyWhenWatchedToTheEnd) {
    // The unwatched pass goes first and taps after two frames, far short of the watch time. Each
    // pass must end with the overlay inactive, or the show of the next one would fail.
    for (bool watch : {false, true}) {
        auto ad = LoadAd(AdKind::Rewarded);
        ASSERT_TRUE(ad);
        std::vector<std::string> seen;
        ad->OnAdFullScreenContentOpened = [&] { seen.push_back("open"); };
        ad->OnAdImpressionRecorded = [&] { seen.push_back("impression"); };
        ad->OnAdFullScreenContentClosed = [&] { seen.push_back("close"); };
        ad->Show([&](const RewardItem&) { seen.push_back("reward"); });
        host->StepFrames(2);
        EXPECT_TRUE(AdSimulator::Get().overlay().active());
        if (watch) host->StepFrames(70);   // more than the 1 s watch time
        // The player taps the close button.
        host->Tap(AdOverlay::kCloseX + 10, AdOverlay::kCloseY + 10);
        // Leaves a few frames for the events that follow the tap to be delivered.
        host->StepFrames(3);
        EXPECT_FALSE(AdSimulator::Get().overlay().active());
        std::vector<std::string> want = {"open", "impression"};
        if (watch) want.push_back("reward");
        want.push_back("close");
        EXPECT_EQ(seen, want) << "watched " << watch;
    }
}

TEST_F(AdSimTest, AnAdPlaysOnceAndASecondOverlayFails) {
    auto a = LoadAd(AdKind::Interstitial);
    // Both ads are loaded before either is shown, so b fails because of the overlay and not for
    // want of an ad.
    auto b = LoadAd(AdKind::Interstitial);
    ASSERT_TRUE(a && b);
    int aFailed = 0, bFailed = 0;
    a->OnAdFullScreenContentFailed = [&](const std::string&) { ++aFailed; };
    b->OnAdFullScreenContentFailed = [&](const std::string&) { ++bFailed; };
    a->Show();
    host->StepFrame();
    b->Show();            // a is still on screen
    // This failure has a different cause from b's: an ad object can be shown once, whatever is on
    // screen.
    a->Show();            // shown already
    host->StepFrames(2);
    EXPECT_EQ(aFailed, 1);
    EXPECT_EQ(bFailed, 1);
}

TEST_F(AdSimTest, BannerIsOnScreenOnlyWhileLoadedAndShown) {
    BannerView banner("unit", {360, 56}, AdPosition::Bottom);
    int loaded = 0;
    banner.OnBannerAdLoaded = [&] { ++loaded; };
    banner.LoadAd(AdRequest{});
    // Being visible by default isn't enough; the load has to be answered first.
    EXPECT_FALSE(AdSimulator::Get().overlay().BannerShown(&banner));
    host->StepFrames(10);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(AdSimulator::Get().overlay().BannerShown(&banner));
    banner.Hide();
    EXPECT_FALSE(AdSimulator::Get().overlay().BannerShown(&banner));
    banner.Show();
    banner.SetPosition(AdPosition::Top);
    // Moving the banner must replace its entry, not add a second one for the same owner.
    ASSERT_EQ(AdSimulator::Get().overlay().banners().size(), 1u);
    EXPECT_EQ(AdSimulator::Get().overlay().banners()[0].pos, AdPosition::Top);
    EXPECT_TRUE(host->Screenshot((std::filesystem::path(host->engine().config().dataDir) / "banner.png").string()));
    banner.Destroy();
    EXPECT_TRUE(AdSimulator::Get().overlay().banners().empty());
}

TEST_F(AdSimTest, FallbackNetworkCarriesTheConsentOnEveryRequest) {
    FallbackAdNetwork& agent = FallbackAdNetwork::Agent();
    int ready = 0, available = 0, started = 0;
    agent.OnSdkInitializationCompleted = [&] { ++started; };
    agent.InterstitialOnAdReady = [&] { ++ready; };
    agent.RewardedVideoOnAdAvailable = [&] { ++available; };
    // Set before Init, because Init leads to a rewarded load that must already carry the refusal.
    agent.SetConsent(false);
    agent.Init("abcdef123", {"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"});
    // 0.96 s, enough for the start-up and the rewarded load that follows it.
    host->StepFrames(60);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(agent.IsRewardedVideoAvailable());
    agent.LoadInterstitial();
    host->StepFrames(10);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(agent.IsInterstitialReady());
    auto loads = AdSimulator::Get().CallsStartingWith("fallback.load");
    // One load is the rewarded video started through Init, the other the interstitial asked for
    // above.
    ASSERT_EQ(loads.size(), 2u);
    for (const auto& l : loads) EXPECT_NE(l.find("npa=1"), std::string::npos) << l;
    // The key never reaches the record or the log.
    for (const auto& c : AdSimulator::Get().calls()) EXPECT_EQ(c.find("abcdef123"), std::string::npos);
    // Its rewarded video: watched, then loaded again by itself.
    AdSimulator::Get().ScriptShow(AdNetwork::Fallback, AdKind::Rewarded, {AdEvent::Opened, AdEvent::Reward, AdEvent::Closed});
    int rewarded = 0;
    agent.RewardedVideoOnAdRewarded = [&] { ++rewarded; };
    agent.ShowRewardedVideo();
    // Availability drops inside the show call, before an event has been delivered.
    EXPECT_FALSE(agent.IsRewardedVideoAvailable());
    // Three frames for the scripted events and about seven for the 0.1 s reload fit well within
    // twenty.
    host->StepFrames(20);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(available, 2);
}

TEST_F(AdSimTest, AppOpenAdsThroughTheBridge) {
    JavaBridge& bridge = JavaBridge::Instance();
    AppOpenAds::Define(bridge);
    auto available = [&] {
        auto v = bridge.CallStatic(JavaBridge::kAdsUtils, "IsOpenAdAvailable");
        return std::holds_alternative<bool>(v) && std::get<bool>(v);
    };
    EXPECT_FALSE(available());   // the first question starts the load
    host->StepFrames(10);
    EXPECT_TRUE(available());
    AdSimulator::Get().ScriptShow(AdNetwork::AppOpen, AdKind::AppOpen, {AdEvent::Opened, AdEvent::Closed});
    bridge.CallStatic(JavaBridge::kAdsUtils, "ShowOpenAd", {bridge.GetStatic(JavaBridge::kPlayerClass, "currentActivity")});
    // The ad is used up as soon as it is shown, so a second show can't take the same one.
    EXPECT_FALSE(available());
    EXPECT_EQ(AppOpenAds::state().shown, 1);
    // Two frames of events plus roughly seven for the 0.1 s load make nine of the twelve.
    host->StepFrames(12);       // closed, then the next one loads
    EXPECT_TRUE(available());
    bridge.Reset();
}

TEST_F(AdSimTest, ANewEngineDropsAnswersOfTheOldRun) {
    int answers = 0;
    FullScreenAd::Load(AdKind::Interstitial, "unit", AdRequest{}, [&](std::shared_ptr<FullScreenAd>, const std::string&) { ++answers; });
    // The new host is built first and the old one destroyed by the assignment, so its hooks are
    // gone when Install runs and the simulator resets.
    host = std::make_unique<engine::HeadlessHost>(config("second"));
    AdSimulator::Get().Install(host->engine());
    // 0.48 s is well past the 0.1 s delay fixed when the load was made, so an answer that survived
    // would have shown up.
    host->StepFrames(30);
    EXPECT_EQ(answers, 0);
}
