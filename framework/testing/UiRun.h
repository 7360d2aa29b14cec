#pragma once
// Tests only: the part of a run that window and manager tests share.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "gui/GObject.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

namespace uitest {

// A data folder of the test's own, under the temporary folder and named by
// `tag` and the process; removed when made and when done. The console is
// quiet meanwhile.
class TempDir {
public:
    explicit TempDir(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() / ("pp-" + tag + "-" + std::to_string(::getpid()))) {
        engine::Log::SetConsoleEnabled(false);
        std::filesystem::remove_all(path_);
    }
    ~TempDir() {
        std::filesystem::remove_all(path_);
        engine::Log::SetConsoleEnabled(true);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

// A headless host over the shipped assets and a data folder, with the
// toolkit's root, the message bus and the window root, made as the registry
// makes them on a 720 x 1280 screen. A test's own managers are made after
// Start and must go before Stop; a run still started when it is destroyed
// stops then, so a run type that derives from this one has its own members
// (its managers) gone first.
class UiRun {
public:
    struct Options {
        Options(uint32_t s = 1) : seed(s) {}  // NOLINT: a seed alone is the common case
        Options& Utils() { utilsPkg = true; return *this; }
        Options& Particles() { particles = true; return *this; }
        Options& NoScreen() { screen = false; return *this; }
        Options& Language(std::string l) { language = std::move(l); return *this; }

        uint32_t seed;
        bool utilsPkg = false;   // loads the shared "UI/UtilsPkg" package
        bool particles = false;  // draws particle effects, as the app does
        bool screen = true;      // sets the 720 x 1280 screen
        std::string language;    // the device language stored before anything reads it
    };

    UiRun() = default;
    UiRun(const std::filesystem::path& data, Options o) { Start(data, o); }
    virtual ~UiRun() { Stop(); }
    UiRun(const UiRun&) = delete;
    UiRun& operator=(const UiRun&) = delete;

    void Start(const std::filesystem::path& data, Options o) {
        PlayerPrefsMgr::Clear();
        engine::EngineConfig cfg;
        cfg.assetsDir = PP_ASSETS_DIR;
        cfg.dataDir = data.string();
        cfg.seed = o.seed;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        if (!o.language.empty()) engine::PlayerPrefs::SetString("device.SystemLanguage", o.language);
        // Windows are placed on the usable screen's centre.
        if (o.screen) AppParam::SetScreen(720, 1280, 0);
        guiRoot = gui::GRoot::Attach(host->engine());
        if (o.particles) engine::ParticleWorld::Install(host->engine());
        bus = std::make_unique<MessageCenter>();
        uiRoot = std::make_unique<UIRoot>();
        uiRoot->InitMgr();
        if (o.utilsPkg) gui::UIPackage::AddPackage("UI/UtilsPkg");
    }
    void Stop() {
        if (!host) return;
        uiRoot.reset();
        bus.reset();
        gui::UIPackage::RemoveAllPackages();
        guiRoot.reset();
        host.reset();
        PlayerPrefsMgr::Clear();
    }

    // Frames of 16 ms, each with the window root's tick as the registry gives it.
    void Step(int32_t ms) {
        for (int32_t t = 0; t < ms; t += 16) {
            host->StepMs(16);
            uiRoot->OnUpdate(16);
        }
    }
    // A press and release on the object's centre, a frame each.
    void Tap(const std::shared_ptr<gui::GObject>& o) {
        if (!o) {
            ADD_FAILURE() << "nothing to tap";
            return;
        }
        auto p = o->LocalToGlobal({o->width() / 2, o->height() / 2});
        host->PointerDown(p.x, p.y);
        host->StepFrames(1);
        host->PointerUp(p.x, p.y);
        host->StepFrames(1);
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::shared_ptr<gui::GRoot> guiRoot;
    std::unique_ptr<MessageCenter> bus;
    std::unique_ptr<UIRoot> uiRoot;
};

}  // namespace uitest
