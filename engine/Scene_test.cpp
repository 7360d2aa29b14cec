/*
 * Runs whole frames through a headless host and compares the order of events with an expected
 * list. Tracer components and hooks append names to one trace, which the fixture owns and a global
 * pointer reaches. The tests cover the order of frame steps, delayed messages, routines, shutdown
 * and pointer filters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"

using namespace engine;

namespace {
// Components have no link to the fixture, so they find the running test's trace here; SetUp must
// point it there before a Tracer is added.
std::vector<std::string>* gTrace = nullptr;

struct Tracer : Component {
    explicit Tracer(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { gTrace->push_back(name + ".Awake"); }
    void Update() override { gTrace->push_back(name + ".Update"); }
    void OnApplicationFocus(bool f) override { gTrace->push_back(name + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { gTrace->push_back(name + ".Quit"); }
};

EngineConfig tempConfig(const std::string& name) {
    EngineConfig c;
    // The test's name and the process id keep parallel runs apart. Anything left in the folder is
    // removed, so no stored settings carry over.
    c.dataDir = (std::filesystem::temp_directory_path() / ("pp-" + name + "-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(c.dataDir);
    c.seed = 1;
    return c;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        gTrace = &trace;
    }
    void TearDown() override { Log::SetConsoleEnabled(true); }
    std::vector<std::string> trace;
};
}  // namespace

TEST_F(SceneTest, FrameRunsStepsInOrderAndMainFirst) {
    HeadlessHost host(tempConfig("order"));
    Engine& e = host.engine();
    // "other" is created first but "main" still updates first.
    GameObject* other = e.scene().CreateObject("other");
    GameObject* main = e.scene().CreateObject("main");
    other->AddComponent<Tracer>("o");
    main->AddComponent<Tracer>("m1");
    main->AddComponent<Tracer>("m2");
    e.AddPointerHook([&](const PointerEvent&) { trace.push_back("input"); });
    e.AddUiHook([&](double) { trace.push_back("ui"); });
    // Returning false keeps the routine alive.
    e.scene().StartRoutine([&] { trace.push_back("routine"); return false; });
    e.AddParticleHook([&](double) { trace.push_back("particles"); });
    e.AddEndOfFrameHook([&](double) { trace.push_back("end"); });
    // Adding the components has already traced their Awake calls; only the frame itself is
    // compared.
    trace.clear();
    host.PointerDown(1, 1);
    host.StepFrame();
    // Focus goes out in creation order, so "o" leads there, while the updates start with "main".
    std::vector<std::string> want = {"o.Focus", "m1.Focus", "m2.Focus", "input", "ui", "m1.Update", "m2.Update",
                                     "o.Update", "routine", "particles", "end"};
    EXPECT_EQ(trace, want);
}

TEST_F(SceneTest, CallByNameArrivesOnTheNextFrameNeverInside) {
    HeadlessHost host(tempConfig("msg"));
    Engine& e = host.engine();
    GameObject* main = e.scene().CreateObject("main");
    auto* a = main->AddComponent<Tracer>("a");
    auto* b = main->AddComponent<Tracer>("b");
    int framesSeen = 0;
    a->RegisterMethod("GameMain", [&](const std::string& t) {
        trace.push_back("a.GameMain:" + t + "@" + std::to_string(framesSeen));
        // A call made while delivering waits for the frame after.
        main->SendMessage("Echo", "again");
    });
    b->RegisterMethod("GameMain", [&](const std::string& t) { trace.push_back("b.GameMain:" + t); });
    b->RegisterMethod("Echo", [&](const std::string& t) { trace.push_back("b.Echo:" + t + "@" + std::to_string(framesSeen)); });
    e.AddEndOfFrameHook([&](double) { ++framesSeen; });
    // One frame runs first, so its focus events are cleared away and the frame count stands at 1.
    host.StepFrame();
    trace.clear();
    e.scene().SendMessage("main", "GameMain", "720,1280,0");
    // Sending only queues the call; no method has run yet.
    EXPECT_TRUE(trace.empty());
    host.StepFrame();
    host.StepFrame();
    // The first call arrives while the count is 1 and reaches both components. The Echo it sends
    // waits until the count is 2. In both frames messages come before updates.
    std::vector<std::string> want = {"a.GameMain:720,1280,0@1", "b.GameMain:720,1280,0", "a.Update", "b.Update",
                                     "b.Echo:again@2", "a.Update", "b.Update"};
    EXPECT_EQ(trace, want);
}

TEST_F(SceneTest, RoutinesResumeOncePerFrameUntilDone) {
    HeadlessHost host(tempConfig("routine"));
    int runs = 0;
    // The third run returns true, so the last two of the five frames no longer call it.
    host.engine().scene().StartRoutine([&] { return ++runs == 3; });
    host.StepFrames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(host.engine().scene().routineCount(), 0u);
}

TEST_F(SceneTest, ShutdownSendsQuitOnce) {
    {
        HeadlessHost host(tempConfig("quit"));
        host.engine().scene().CreateObject("main")->AddComponent<Tracer>("q");
        host.StepFrame();
        // The host is destroyed right after this, so the count below shows that its teardown does
        // not send quit a second time.
        host.engine().Shutdown();
    }
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "q.Quit"), 1);
}

TEST_F(SceneTest, PointerFilterKeepsTakenEventsFromTheHooks) {
    HeadlessHost host(tempConfig("filter"));
    int seen = 0;
    bool modal = true;
    host.engine().AddPointerFilter([&](const PointerEvent&) { return modal; });
    host.engine().AddPointerHook([&](const PointerEvent&) { ++seen; });
    host.Tap(10, 10);
    host.StepFrame();
    // The filter returned true for both events of the tap, so the hook saw neither.
    EXPECT_EQ(seen, 0);
    modal = false;
    host.Tap(10, 10);
    host.StepFrame();
    // With the filter letting events through, one tap counts twice: down and up.
    EXPECT_EQ(seen, 2);
}
