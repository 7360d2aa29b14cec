/*
 * Gives a test a headless engine with a GUI root. SetUp builds the host and attaches the root
 * before fetching it, the helpers drive frames, taps and screenshots through that host, and
 * TearDown destroys it.
 */
#pragma once
// Test fixture: a headless host with the UI root attached, design coordinates 1:1.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "gui/GRoot.h"

namespace gui {

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.assetsDir = PP_ASSETS_DIR;
        cfg.dataDir = (std::filesystem::temp_directory_path() / "gui_tests").string();
        cfg.seed = 1;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        GRoot::Attach(host->engine());
        root = GRoot::inst();
    }
    void TearDown() override {
        host.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    void Frames(int n = 1) { host->StepFrames(n); }
    void Tap(float x, float y) {
        host->Tap(x, y);
        // One frame runs after the tap, so a test can check the outcome without calling Frames
        // itself.
        host->StepFrame();
    }
    std::string Shot(const std::string& name) {
        std::string f = std::string(PP_BINARY_DIR) + "/" + name;
        host->Screenshot(f);
        return f;
    }
    std::unique_ptr<engine::HeadlessHost> host;
    // Not owned; fetched in SetUp, for use while the host lives.
    GRoot* root = nullptr;
};

}  // namespace gui
