/*
 * Boots a headless engine with MainScript on "main" and checks the order in which managers are
 * made, initialised, bound to the bus and ticked. Each test fills the registration list with small
 * managers that write their steps to a shared journal, then calls start, which builds the first
 * stage; the expected journal is the proof of the order. Main managers appear only once a test
 * sends InitMgrCtrl. The last test needs no engine and checks the screen arithmetic of AppParam
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/boot/AppParam.h"
#include "framework/boot/MainScript.h"
#include "framework/boot/MgrCtrl.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"

namespace fs = std::filesystem;

namespace {

constexpr MsgID Probe = MsgID::OpenTheme;
// Shared by all test managers and emptied in SetUp; tests also clear it midway to look at later
// steps alone.
std::vector<std::string> journal;

// A manager that binds the probe id in InitMgr (answering its name) and may
// run a step of the test from InitMgr or from its tick.
struct TestMgr : MessagerBase, IMgr {
    std::string name;
    std::function<void(TestMgr&)> onInit;
    // Construction is noted here and not in InitMgr, so the journal can show that a stage's
    // constructors all ran before its first InitMgr.
    explicit TestMgr(std::string n) : name(std::move(n)) { journal.push_back("new " + name); }
    void InitMgr() override {
        Bind(Probe, [this](IMsg*) {
            journal.push_back("probe " + name);
            return static_cast<IMsgRst*>(MsgRstStr::Get(name));
        });
        // Runs after the binding, so a probe sent from onInit reaches this manager too.
        if (onInit) onInit(*this);
    }
};

struct TickedMgr : TestMgr, ITime {
    std::function<void(TickedMgr&, int32_t)> onTick;
    // Stays -1 until the first tick, then keeps that frame's number.
    int64_t firstTickFrame = -1;
    using TestMgr::TestMgr;
    bool OnUpdate(int32_t tick) override {
        if (firstTickFrame < 0) firstTickFrame = engine::Time::frameCount();
        if (onTick) onTick(*this, tick);
        return true;
    }
};

struct Boot : ::testing::Test {
    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::vector<std::string> logLines;
    int logId = 0;

    void SetUp() override {
        journal.clear();
        // The registration is a static that outlives each test, so it is emptied here and again in
        // TearDown; otherwise one test's factories would run in the next.
        MgrCtrl::Registration() = MgrRegistration{};
        engine::Log::SetConsoleEnabled(false);
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logLines.push_back(m); });
        dir = fs::temp_directory_path() / ("pp-boot-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        // The host goes first, because its managers may still log or use the registration while
        // they are destroyed. The log callback captures this fixture and must be removed before
        // logLines is gone.
        host.reset();
        MgrCtrl::Registration() = MgrRegistration{};
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // The registration must be filled before this call: the first stage is built from it here,
    // without a frame being stepped.
    void start() {
        engine::EngineConfig cfg;
        cfg.assetsDir = PP_ASSETS_DIR;
        cfg.dataDir = (dir / "data").string();
        cfg.headless = true;
        host = std::make_unique<engine::HeadlessHost>(cfg, [](engine::Engine& e) {
            e.scene().CreateObject("main")->AddComponent<MainScript>();
        });
    }
    // Usable only between start and the reset of the host, as the MainScript destructor clears
    // iinst.
    MgrCtrl* registry() { return MainScript::iinst->_Root->_MgrCtrl.get(); }
    template <class T = TestMgr>
    static MgrRegistration::Factory make(std::string name, std::function<void(T&)> setup = nullptr) {
        // The setup runs after the constructor has written its "new" line and before the registry
        // calls InitMgr, in time to set onInit or onTick.
        return [name, setup]() -> std::unique_ptr<IMgr> {
            auto m = std::make_unique<T>(name);
            if (setup) setup(*m);
            return m;
        };
    }
};

}  // namespace

TEST_F(Boot, FirstStageIsMadeInOrderAndASendFromItsInitReachesOnlyTheBindingsSoFar) {
    auto& r = MgrCtrl::Registration();
    // Slot 0 of the first stage holds the bus itself, which the registry makes without a factory,
    // so tests fill the list from 1.
    r.first[1] = make("LoadTable");
    r.first[2] = make("UIRoot");
    r.first[3] = make<TestMgr>("Splash", [](TestMgr& m) {
        m.onInit = [](TestMgr&) {
            IMsgRst* got = Msg::Send(Probe);
            journal.push_back("splash saw " + (got ? got->_S() : std::string("nothing")));
            // Only a main manager binds this, and none exists yet.
            journal.push_back(Msg::Send(MsgID::GetCoin) ? "coin answered" : "coin unanswered");
        };
    });
    // Analyse binds only in its own InitMgr, after the splash's send.
    r.first[4] = make("Analyse");
    start();

    // Three managers answer the probe and the sender gets the last answer, hence "splash saw
    // Splash".
    EXPECT_EQ(journal, (std::vector<std::string>{"new LoadTable", "new UIRoot", "new Splash", "new Analyse",
                                                 "probe LoadTable", "probe UIRoot", "probe Splash", "splash saw Splash",
                                                 "coin unanswered"}));
    ASSERT_NE(MessageCenter::_Inst, nullptr);
    auto& order = MessageCenter::_Inst->_Msgr;
    // The four test managers plus the registry, which joins only after the first stage has been
    // initialised and so stands last.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[4], registry());
    journal.clear();
    Msg::Send(Probe);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"probe LoadTable", "probe UIRoot", "probe Splash", "probe Analyse"}));
}

TEST_F(Boot, MainManagersAreMadeInsideTheFirstStageTickAndTickedInThatSameFrame) {
    auto& r = MgrCtrl::Registration();
    int64_t sentInFrame = -1;
    r.first[2] = make<TickedMgr>("UIRoot", [&](TickedMgr& m) {
        m.onTick = [&](TickedMgr&, int32_t) {
            if (engine::Time::frameCount() == 3) {
                sentInFrame = engine::Time::frameCount();
                IMsgRst* ok = Msg::Send(MsgID::InitMgrCtrl);
                journal.push_back(ok && ok->_I() == 1 ? "built" : "not built");
            }
        };
    });
    // Slots 0 and 3 are ticked managers; 1 binds in InitMgr and asks from there;
    // the other slots are not built yet and are skipped.
    r.main[0] = make<TickedMgr>("More");
    r.main[1] = make<TestMgr>("Exp", [](TestMgr& m) {
        m.onInit = [](TestMgr&) {
            IMsgRst* got = Msg::Send(Probe);
            journal.push_back("exp saw " + (got ? got->_S() : std::string("nothing")));
        };
    });
    r.main[3] = make<TickedMgr>("Task");
    start();
    for (int i = 0; i < 5; ++i) host->StepFrame(16);

    // "built" comes last because the send returns only after the whole main stage is made and
    // initialised. Task is missing from the probe lines: its slot comes after Exp, so it had not
    // bound yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"new UIRoot", "new More", "new Exp", "new Task", "probe UIRoot", "probe More",
                                                 "probe Exp", "exp saw Exp", "built"}));
    auto* more = dynamic_cast<TickedMgr*>(registry()->_Data[0].get());
    auto* task = dynamic_cast<TickedMgr*>(registry()->_Data[3].get());
    ASSERT_TRUE(more && task);
    // The registry ticks the main managers after the first stage within one OnUpdate, so managers
    // made by UIRoot's tick are reached in the same pass.
    EXPECT_EQ(more->firstTickFrame, sentInFrame);
    EXPECT_EQ(task->firstTickFrame, sentInFrame);
    EXPECT_EQ(registry()->_Data[2], nullptr);

    // A second request builds nothing.
    journal.clear();
    IMsgRst* again = Msg::Send(MsgID::InitMgrCtrl);
    ASSERT_NE(again, nullptr);
    // The refusal is a result of 0 and not null, which would look like a message nobody answered.
    EXPECT_EQ(again->_I(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(registry()->_Data[0].get(), more);
}

TEST_F(Boot, GameMainSetsTheScreenAndOpensTheSplashOnce) {
    auto& r = MgrCtrl::Registration();
    int splashes = 0;
    r.first[3] = make<TestMgr>("Splash", [&](TestMgr& m) {
        m.Bind(MsgID::OpenSplash, [&](IMsg*) { ++splashes; return MsgRstInt::Zero(); });
    });
    start();
    host->engine().scene().SendMessage("main", "GameMain", "720,1280,0");
    host->StepFrame(16);
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(AppParam::_ScreenWidth, 720);
    EXPECT_EQ(AppParam::_ScreenHeight, 1280);
    EXPECT_EQ(AppParam::offxy, Vector2(360, 640));
    host->engine().scene().SendMessage("main", "GameMain", "720,1280,0");
    // This text fails in the parser, before GameMain and its once-only check, so it leaves its own
    // log line and not the one for a repeated call.
    host->engine().scene().SendMessage("main", "GameMain", "wide,tall");
    host->StepFrame(16);
    EXPECT_EQ(splashes, 1);
    bool rejected = false;
    for (auto& l : logLines) rejected |= l.find("not a list of whole numbers") != std::string::npos;
    EXPECT_TRUE(rejected);
}

TEST(AppParam, InsetAndContentScaleGiveTheCentreOfTheUsableScreen) {
    struct Case { int w, h, inset; float scale; int baseW, baseH; float cx, cy; };
    // Second row: 2340 - 90 = 2250 usable pixels, / 1.5 = 1500, and the centre lies at 90 / 1.5 +
    // 750 = 810. Third row: 1081 / 1.5 = 720.67 is cut to 720 before it is halved.
    const Case cases[] = {
        {720, 1280, 0, 1.0f, 720, 1280, 360, 640},
        {1080, 2340, 90, 1.5f, 720, 1500, 360, 60 + 750},
        {1081, 1921, 1, 1.5f, 720, 1280, 360, 1 / 1.5f + 640},
    };
    for (const auto& c : cases) {
        // Must be set before SetScreen, which reads the scale once and keeps it for the base
        // sizes.
        AppParam::ContentScaleSource = [s = c.scale] { return s; };
        AppParam::SetScreen(c.w, c.h, c.inset);
        EXPECT_EQ(AppParam::_ScreenHeight, c.h - c.inset);
        EXPECT_EQ(AppParam::GUIBaseWidth(), c.baseW);
        EXPECT_EQ(AppParam::GUIBaseHeight(), c.baseH);
        EXPECT_FLOAT_EQ(AppParam::offxy.x, c.cx);
        EXPECT_FLOAT_EQ(AppParam::offxy.y, c.cy);
    }
    engine::Log::SetConsoleEnabled(false);
    AppParam::ContentScaleSource = [] { return 0.0f; };
    EXPECT_EQ(AppParam::ContentScaleFactor(), 1.0f);
    engine::Log::SetConsoleEnabled(true);
    // The source is static, so it is taken out again for whatever test runs next.
    AppParam::ContentScaleSource = nullptr;
}
