/*
 * Runs the platform code in a headless engine and checks it from both ends: the Java calls the
 * bridge recorded and the messages the rest of the app received. The fixture builds a complete run
 * in Boot and takes it down in Shutdown, while the data folder stays, so Reboot acts as an app
 * restart. Time passes only when a test steps the host, which makes delays and idle times exact.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/HeadlessHost.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/lang/LgeMgr.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/sound/VibratorMgr.h"
#include "framework/theme/ShaderUtils.h"
#include "gui/Timers.h"
#include "phone/bridge/JavaBridge.h"
#include "services/platform/AndroidUtils.h"
#include "services/platform/AutoBrightness.h"
#include "services/platform/SDKUtils.h"

namespace fs = std::filesystem;
using phone::JavaBridge;

namespace {
// Stands in for MainScript: records the screen reports it is sent by name.
struct ScreenProbe : engine::Component {
    std::vector<std::string> reports;
    // Registered under the name that InitScreen sends to, on the same object, so each report lands
    // in the list.
    void Awake() override {
        RegisterMethod("GameMain", [this](const std::string& t) { reports.push_back(t); });
    }
};

// Records what the platform glue tells the rest of the app.
struct Listener : MessagerBase {
    std::vector<std::string> log;
    Listener() {
        Bind(MsgID::OpenStopWnd, [this](IMsg*) -> IMsgRst* {
            log.push_back("OpenStopWnd");
            return nullptr;
        });
        Bind(MsgID::UmengLog, [this](IMsg* m) -> IMsgRst* {
            // UmengLog is expected to carry two strings; both go into one log line, so a single
            // comparison covers order and content.
            auto* s = dynamic_cast<MsgString2*>(m);
            log.push_back("UmengLog " + s->_Value1 + " " + s->_Value2);
            return nullptr;
        });
    }
};

class PlatformGlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("pp-platform-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Boot();
    }
    void TearDown() override {
        Shutdown();
        fs::remove_all(dir);
        engine::Log::SetConsoleEnabled(true);
    }
    // One run; the data folder (the store) survives between runs.
    void Boot(const std::string& assets = PP_ASSETS_DIR, bool addSdk = true) {
        // These are process-wide and would carry calls, timers and settings from one run into the
        // next.
        JavaBridge::Instance().Reset();
        gui::Timers::Clear();
        PlayerPrefsMgr::Clear();
        LgeMgr::Reset();
        MutilLge::Reset();
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = assets;
        // gui::Timers gets its time from this hook, so stepping the host also moves the timers on.
        host = std::make_unique<engine::HeadlessHost>(cfg, [](engine::Engine& e) {
            e.AddUiHook([](double dt) { gui::Timers::Update(static_cast<float>(dt)); });
        });
        engine::PlayerPrefs::SetString("device.SystemLanguage", "English");
        center = std::make_unique<MessageCenter>();
        listener = std::make_unique<Listener>();
        main = host->engine().scene().CreateObject("main");
        probe = main->AddComponent<ScreenProbe>();
        // Without the SDK component a test can first replace a Java method that the component will
        // call when it starts.
        if (addSdk) main->AddComponent<SDKUtils>();
    }
    void Shutdown() {
        // The quit step runs while the host still exists; clearing the settings afterwards makes
        // the next run depend on what the data folder holds.
        PlayerPrefsMgr().OnApplicationQuit();
        host.reset();
        listener.reset();
        center.reset();
        PlayerPrefsMgr::Clear();
        gui::Timers::Clear();
    }
    void Reboot(const std::string& assets = PP_ASSETS_DIR) {
        Shutdown();
        Boot(assets);
    }
    // Needs a run whose SDK component exists and is the Android one; otherwise the cast gives
    // null.
    static AndroidUtils& android() { return *dynamic_cast<AndroidUtils*>(SDKUtils::inst()); }
    static JavaBridge& bridge() { return JavaBridge::Instance(); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<Listener> listener;
    // The scene owns both objects, so these pointers end with the host and are set again by each
    // Boot. A copy taken before Reboot must not be used after it.
    engine::GameObject* main = nullptr;
    ScreenProbe* probe = nullptr;
};

TEST_F(PlatformGlueTest, NotchAnswerBeforeTheDelayDecidesTheInset) {
    // Stored before the restart, so the value is there when the new SDK component asks for the
    // notch.
    engine::PlayerPrefs::SetInt("phone.NotchTop", 88);
    Reboot();
    ASSERT_NE(SDKUtils::inst(), nullptr);
    EXPECT_EQ(main->GetComponent<AndroidUtils>(), SDKUtils::inst());
    // Well past the 0.1 s delay, so a second report would show up in the list.
    host->StepMs(500);
    EXPECT_EQ(probe->reports, (std::vector<std::string>{"720,1280,88"})) << "the delayed call is ignored";
    EXPECT_TRUE(SDKUtils::inst()->isInitScreen);
}

TEST_F(PlatformGlueTest, DelayedReportWinsOverALateNotchAnswer) {
    Shutdown();
    Boot(PP_ASSETS_DIR, false);
    // A notch utility that has not answered yet.
    bridge().Define(JavaBridge::kNotchUtils, "GetHeight", [](const std::vector<phone::JavaArg>&) { return phone::JavaValue{}; });
    main->AddComponent<SDKUtils>();
    // 80 ms and then 100 ms more put one check on each side of the 0.1 s delay.
    host->StepMs(80);
    EXPECT_TRUE(probe->reports.empty()) << "not before 0.1 s";
    host->StepMs(100);
    EXPECT_EQ(probe->reports, (std::vector<std::string>{"720,1280,0"}));
    // This answer carries an inset of 88, but isInitScreen is already set, so the report with 0
    // stands.
    host->engine().scene().SendMessage("main", "GetFitHeight", "1|720|88");
    host->StepFrames(3);
    EXPECT_EQ(probe->reports.size(), 1u) << "the screen report is sent once";
}

TEST_F(PlatformGlueTest, NotchAnswerParsing) {
    struct Case {
        const char* answer;
        const char* report;
    } cases[] = {
        {"1|720|88", "720,1280,88"}, {"1|720|88|9", "720,1280,88"}, {"1|720", "720,1280,0"},
        {"0|0|x", "720,1280,0"},     {"0|0|12px", "720,1280,0"},    {"", "720,1280,0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A component reports only once, so each case needs a new object with its own probe.
        auto* obj = host->engine().scene().CreateObject("probe" + std::to_string(n++));
        auto* p = obj->AddComponent<ScreenProbe>();
        obj->AddComponent<AndroidUtils>()->GetFitHeight(c.answer);
        host->StepFrame();
        EXPECT_EQ(p->reports, (std::vector<std::string>{c.report})) << c.answer;
    }
}

TEST_F(PlatformGlueTest, VersionIsUnknownUntilThePlatformAnswers) {
    EXPECT_EQ(SDKUtils::inst()->_VersionNum, -1);
    EXPECT_TRUE(bridge().CallsTo("GetAndroidVersion").empty()) << "asked when the component first runs";
    // The first frame sends the question and the answer is seen only after the next one, hence -1
    // in between and 33 later.
    host->StepFrame();
    EXPECT_EQ(bridge().CallsTo("GetAndroidVersion").size(), 1u);
    EXPECT_EQ(Morrowfen::ShaderUtils::OsVersion(), -1);
    host->StepFrame();
    EXPECT_EQ(SDKUtils::inst()->_VersionNum, 33);
    EXPECT_EQ(Morrowfen::ShaderUtils::OsVersion(), 33);
    host->StepFrames(3);
    EXPECT_EQ(bridge().CallsTo("GetAndroidVersion").size(), 1u) << "asked once";

    struct Case {
        const char* text;
        int32_t version;
    } cases[] = {{"23", 23}, {" 30\n", 30}, {"abc", 0}, {"7.1", 0}, {"", 0}, {"99999999999", 0}};
    // Calls the handler directly, so each text is judged without another trip over the bridge.
    // "99999999999" does not fit 32 bits and gives 0.
    for (const auto& c : cases) {
        SDKUtils::inst()->ResultOsVersion(c.text);
        EXPECT_EQ(SDKUtils::inst()->_VersionNum, c.version) << c.text;
    }
}

TEST_F(PlatformGlueTest, AppOpenAdsFromTheFourthCountedLaunch) {
    // SetAdOpen is sent without the activity, so the flag is argument 0 here, not 1.
    auto lastSetAdOpen = [] { return std::get<bool>(bridge().CallsTo("SetAdOpen").back().args.at(0)); };
    SDKUtils::inst()->ShowOpenAd();
    EXPECT_TRUE(bridge().CallsTo("ShowOpenAd").empty()) << "nothing before the splash has counted";
    // Every restart creates a component whose count is 0 again; only the stored number makes the
    // launches add up.
    for (int launch = 1; launch <= 3; ++launch) {
        SDKUtils::inst()->SetAbOpen(true);
        EXPECT_FALSE(lastSetAdOpen()) << "launch " << launch;
        SDKUtils::inst()->ShowOpenAd();
        EXPECT_TRUE(bridge().CallsTo("ShowOpenAd").empty()) << "launch " << launch;
        Reboot();
    }
    // Reads the stored 3 back without adding to it, which the next check on _FreeOpenNum confirms.
    SDKUtils::inst()->SetAbOpen(false);
    EXPECT_FALSE(lastSetAdOpen()) << "an uncounted call counts nothing";
    EXPECT_EQ(android()._FreeOpenNum, 3);
    // The count becomes 4, the first value above the limit of 3.
    SDKUtils::inst()->SetAbOpen(true);
    EXPECT_TRUE(lastSetAdOpen());
    SDKUtils::inst()->ShowOpenAd();
    EXPECT_EQ(bridge().CallsTo("ShowOpenAd").size(), 1u);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenScreenNum", 0), 4);
}

TEST_F(PlatformGlueTest, BadgeIsSentOncePerCountAndOnlyOnNewSystems) {
    ISDKUtils& sdk = *SDKUtils::inst();
    sdk.ResultOsVersion("23");
    // Remembered as the current count although nothing is sent, which is why the same call with
    // version 30 stays silent too.
    sdk.SetBadger(1);
    EXPECT_TRUE(bridge().CallsTo("SetBadger").empty()) << "below version 24";
    sdk.ResultOsVersion("30");
    sdk.SetBadger(1);
    EXPECT_TRUE(bridge().CallsTo("SetBadger").empty()) << "the same count is not sent later";
    sdk.SetBadger(2);
    sdk.SetBadger(2);
    auto calls = bridge().CallsTo("SetBadger");
    ASSERT_EQ(calls.size(), 1u);
    // Argument 0 is the activity, followed by the count, the title and the text.
    EXPECT_EQ(std::get<int32_t>(calls[0].args.at(1)), 2);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(2)), "👉👉 Surprise 💡💡");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(3)), "👉👉 You can claim 2 rewards 🎁🎁🎁🎁🎁🎁");
}

TEST_F(PlatformGlueTest, ABrokenTranslationStillGivesABadge) {
    fs::path assets = dir / "assets";
    fs::create_directories(assets / "cfg/locales");
    std::ofstream(assets / "cfg/locales/en.txt") << "{0}惊喜{1}={0} Surprise {1\n";  // stray brace; second key missing
    Reboot(assets.string());
    // Needed for the test to mean anything: with a version below 24 SetBadger returns before it
    // reaches the bridge.
    SDKUtils::inst()->ResultOsVersion("30");
    EXPECT_NO_THROW(SDKUtils::inst()->SetBadger(5));
    auto calls = bridge().CallsTo("SetBadger");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(std::get<std::string>(calls[0].args.at(2)).empty());
    EXPECT_NE(std::get<std::string>(calls[0].args.at(3)).find('5'), std::string::npos)
        << "a missing key formats the key itself";
}

TEST_F(PlatformGlueTest, VibrationGoesToThePhoneWithItsArguments) {
    VibratorMgr vib;
    // The manager has to be set up before the message is sent, since the test reaches the phone
    // only through it.
    vib.InitMgr();
    Msg::Send(MsgID::SetVibrator, 15, 170);
    auto calls = bridge().CallsTo("SetVibrator");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, JavaBridge::kCommonUtils);
    EXPECT_TRUE(std::get<phone::JavaObject>(calls[0].args.at(0))) << "the activity comes first";
    // std::get throws on another type, so this also checks that the duration travels as 64 bits
    // and the amplitude as 32.
    EXPECT_EQ(std::get<int64_t>(calls[0].args.at(1)), 15);
    EXPECT_EQ(std::get<int32_t>(calls[0].args.at(2)), 170);
}

TEST_F(PlatformGlueTest, IdleScreenDimsAfterFourMinutesAndWakesOnTouch) {
    auto* watcher = main->AddComponent<AutoBrightness>();
    auto brightnessCalls = [] { return bridge().CallsTo("screenBrightness").size(); };
    // 239 s stays just under the 240 s limit, and the 2 s that follow cross it.
    host->StepMs(239000, 500);
    EXPECT_FALSE(watcher->isAuto);
    host->StepMs(2000, 500);
    EXPECT_TRUE(watcher->isAuto);
    EXPECT_FLOAT_EQ(bridge().screenBrightness(), 0.01f);
    EXPECT_EQ(engine::Screen::targetFrameRate, 0);
    // The order matters: the log message goes out before the stop window is asked for.
    EXPECT_EQ(listener->log, (std::vector<std::string>{"UmengLog Brightness 触发降低屏幕亮度", "OpenStopWnd"}));

    // Dimmed: the counter restarts but cannot dim again, and frames keep coming.
    int64_t frames = engine::Time::frameCount();
    // Long enough for the counter to pass 240 s again; isAuto is what prevents a second dimming.
    host->StepMs(300000, 500);
    EXPECT_GT(engine::Time::frameCount(), frames);
    EXPECT_EQ(listener->log.size(), 2u);
    EXPECT_EQ(brightnessCalls(), 1u);

    host->Tap(100, 100);  // down and up within one frame
    // By the end of the tap the pointer is up again, so the wake-up relies on the flag set by the
    // pointer hook.
    host->StepFrame();
    EXPECT_FALSE(watcher->isAuto);
    EXPECT_FLOAT_EQ(bridge().screenBrightness(), -1.0f);
    EXPECT_EQ(engine::Screen::targetFrameRate, engine::Screen::refreshRate());
    host->StepMs(10000, 500);
    host->PointerDown(100, 100);
    // A held touch resets the counter in each frame, but isAuto is already false, so no brightness
    // call follows.
    host->StepFrames(2);
    host->PointerUp(100, 100);
    host->StepFrame();
    // The two calls are the dimming to 0.01 and the single return to -1.
    EXPECT_EQ(brightnessCalls(), 2u) << "further touches only reset the counter";
    EXPECT_LT(watcher->_Current, 1.0f);
    // Without the reset, the earlier 10 s and these 239 s would make 249 s and dim the screen.
    host->StepMs(239000, 500);
    EXPECT_FALSE(watcher->isAuto) << "the counter started again at the last touch";
}
}  // namespace
