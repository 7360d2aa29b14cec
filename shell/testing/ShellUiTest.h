#pragma once
// Tests only: the shell windows' test fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "framework/lang/LgeMgr.h"
#include "framework/lang/MutilLge.h"
#include "framework/testing/UiRun.h"
#include "gui/GObject.h"
#include "gui/Timers.h"
#include "phone/bridge/JavaBridge.h"
#include "services/platform/SDKUtils.h"

namespace uitest {

// A UI run for one test over a fresh data folder ("<dir>/data"), with the
// language caches and the platform bridge fresh.
// A fixture starts it in SetUp, makes its managers, and in TearDown drops
// them before StopShell.
class ShellUiTest : public ::testing::Test, public UiRun {
protected:
    explicit ShellUiTest(const std::string& tag) : dir(tag) {}

    void StartShell(Options o) {
        phone::JavaBridge::Instance().Reset();
        LgeMgr::Reset();
        MutilLge::Reset();
        Start(dir / "data", o);
    }
    // The scene's "main" object with the platform glue, as the app starts it.
    void AddMain() {
        main = host->engine().scene().CreateObject("main");
        main->AddComponent<SDKUtils>();
    }
    void StopShell() {
        Stop();
        gui::Timers::Clear();
        LgeMgr::Reset();
        MutilLge::Reset();
        phone::JavaBridge::Instance().Reset();
    }

    // One frame: the host, then the bus's and the window root's ticks.
    virtual void Tick(int ms = 16) {
        host->StepFrame(ms);
        bus->OnUpdate(ms);
        uiRoot->OnUpdate(ms);
    }
    void Run(double seconds, int ms = 16) {
        for (double t = 0; t < seconds; t += ms / 1000.0) Tick(ms);
    }
    void TapObject(const std::shared_ptr<gui::GObject>& o) {
        ASSERT_TRUE(o);
        gui::Rect r = o->globalRect();
        host->Tap(r.x + r.w / 2, r.y + r.h / 2);
        Tick();
        Tick();
    }
    static std::string Local(const std::string& key) { return MutilLge::GetValue(key).value_or("?"); }

    TempDir dir;
    engine::GameObject* main = nullptr;
};

}  // namespace uitest
