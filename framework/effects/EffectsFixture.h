/*
 * Builds a complete environment for each test and takes it down again afterwards. SetUp starts the
 * engine, then attaches the interface root, particle world, message bus and recorder to it; a test
 * then advances time with Frame or Frames and checks what collected in events and problems.
 * TearDown releases the recorder before the bus, and the interface root before the host.
 */
#pragma once
// A test host for the effects: headless engine over the shipped assets, the
// toolkit root, the particle world, the bus with a recorder of sounds and
// vibrations, UtilsPkg loaded and the effect pools registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/EffectsSetup.h"
#include "framework/theme/ShaderUtils.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

class EffectsFixture : public ::testing::Test {
protected:
    // Records what the effects send: sounds and vibrations, in order, into `events`.
    struct Recorder : MessagerBase {
        // Points to the fixture's own list, which must outlive the recorder.
        std::vector<std::string>* events;
        explicit Recorder(std::vector<std::string>* e) : events(e) {
            Bind(MsgID::PlayClipSound, [this](IMsg* m) -> IMsgRst* {
                // The casts are unchecked, so a sender must use exactly these record types for the
                // two messages.
                events->push_back("sound:" + static_cast<MsgString*>(m)->_Value);
                return MsgRstInt::One();
            });
            Bind(MsgID::SetVibrator, [this](IMsg* m) -> IMsgRst* {
                auto* v = static_cast<MsgInt2*>(m);
                events->push_back("vibrate:" + std::to_string(v->_Value1) + "," + std::to_string(v->_Value2));
                return MsgRstInt::One();
            });
        }
    };

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // Registered before the engine starts, so warnings and errors raised during the rest of
        // the setup also land in problems.
        logId = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel l) {
            if (l != engine::LogLevel::Info) problems.push_back(m);
        });
        engine::EngineConfig cfg;
        cfg.assetsDir = PP_ASSETS_DIR;
        // The process id keeps test processes that run side by side out of each other's data
        // folder.
        cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-fx-" + std::to_string(::getpid()))).string();
        // A fixed seed lets random choices that draw on the engine's generator repeat from run to
        // run.
        cfg.seed = 3;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        guiRoot = gui::GRoot::Attach(host->engine());
        world = &engine::ParticleWorld::Install(host->engine());
        bus = std::make_unique<MessageCenter>();
        recorder = std::make_unique<Recorder>(&events);
        gui::UIPackage::AddPackage("UI/UtilsPkg");
        EffectsSetup::Install();
        // Reads the member at each request, so a test can change version after the setup.
        Morrowfen::ShaderUtils::SetVersionSource([this] { return version; });
    }
    void TearDown() override {
        // The source captures this fixture, so leaving it registered would let a later call reach
        // a destroyed object.
        Morrowfen::ShaderUtils::SetVersionSource(nullptr);
        Morrowfen::ShaderUtils::SetApplier(nullptr);
        recorder.reset();
        bus.reset();
        gui::UIPackage::RemoveAllPackages();
        guiRoot.reset();
        host.reset();
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
    }
    // Steps the engine first and then the bus, both by the same time, so messages handled by the
    // bus update see the engine's new frame.
    void Frame(int ms = 16) {
        host->StepFrame(ms);
        bus->OnUpdate(ms);
    }
    void Frames(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) Frame(ms);
    }
    // Counts exact matches of the whole text, prefix included: a vibration with the values 15 and
    // 170 is "vibrate:15,170".
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }

    int32_t version = 30;
    std::vector<std::string> events;
    std::vector<std::string> problems;
    int logId = 0;
    std::unique_ptr<engine::HeadlessHost> host;
    std::shared_ptr<gui::GRoot> guiRoot;
    engine::ParticleWorld* world = nullptr;
    std::unique_ptr<MessageCenter> bus;
    std::unique_ptr<Recorder> recorder;
};
