#include "engine/Engine.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace engine {

namespace {
Engine* gInstance = nullptr;
}

Engine* Engine::Instance() { return gInstance; }

Engine::Engine(const EngineConfig& config, std::unique_ptr<Audio> audio) : config_(config), audio_(std::move(audio)) {
    gInstance = this;
    if (!audio_) audio_ = std::make_unique<NullAudio>();
    Audio::SetCurrent(audio_.get());
    WebRequests::SetCurrent(&web_);
    Time::Reset();
    Input::Reset();
    if (!config_.assetsDir.empty()) Resources::SetRoot(config_.assetsDir);
    DataFolder::Set(config_.dataDir.empty() ? DataFolder::Default() : config_.dataDir);
    uint64_t seed = config_.seed;
    if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    settings_.Open((std::filesystem::path(DataFolder::Path()) / config_.settingsFile).string());
    SettingsStore::SetCurrent(&settings_);
}

Engine::~Engine() {
    Shutdown();
    if (SettingsStore* cur = &SettingsStore::Current(); cur == &settings_) SettingsStore::SetCurrent(nullptr);
    Audio::SetCurrent(nullptr);
    WebRequests::SetCurrent(nullptr);
    if (gInstance == this) gInstance = nullptr;
}

void Engine::Frame(double dt) {
    Time::BeginFrame(dt);
    Input::BeginFrame();
    if (firstFrame_) {
        // The engine reports focus once right after start.
        firstFrame_ = false;
        scene_.BroadcastFocus(true);
    }
    // 1. pointer input to the UI
    for (auto& e : Input::TakeQueued()) {
        bool taken = false;
        for (size_t i = 0; i < pointerFilters_.size() && !taken; ++i) taken = pointerFilters_[i](e);
        if (taken) continue;
        for (size_t i = 0; i < pointerHooks_.size(); ++i) pointerHooks_[i](e);
    }
    // 2. UI tweens, transitions and delayed calls
    double sdt = Time::deltaTime();
    for (size_t i = 0; i < uiHooks_.size(); ++i) uiHooks_[i](sdt);
    // 3. calls by name from earlier frames, then "main", then the other objects
    scene_.DeliverMessages();
    GameObject* main = scene_.Find(config_.mainObject);
    scene_.UpdateObject(main);
    scene_.UpdateAllExcept(main);
    // 4. routines, then finished web requests
    scene_.ResumeRoutines();
    web_.Poll();
    // 5. particles and trails
    for (size_t i = 0; i < particleHooks_.size(); ++i) particleHooks_[i](sdt);
    // 6. what was set this frame goes to disk in one transaction
    settings_.Commit();
    for (size_t i = 0; i < endHooks_.size(); ++i) endHooks_[i](sdt);
}

bool Engine::Draw() {
    if (!renderer_) return false;
    bool changed = !frameValid_ || drawnOn_ != renderer_;
    // Every probe runs: each gets its frame ready.
    for (size_t i = 0; i < drawHooks_.size(); ++i)
        if (!drawProbes_[i] || drawProbes_[i](renderer_)) changed = true;
    if (!changed) {
        ++keptFrames_;
        return false;
    }
    frameValid_ = true;
    drawnOn_ = renderer_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearR, clearG, clearB, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < drawHooks_.size(); ++i) drawHooks_[i](renderer_);
    return true;
}

void Engine::SetFocus(bool focus) {
    scene_.BroadcastFocus(focus);
    if (!focus) {
        // The platform may end a backgrounded app without another frame.
        settings_.Commit();
        settings_.Checkpoint();
    }
}

void Engine::SetPaused(bool paused) {
    scene_.BroadcastPause(paused);
    if (paused) {
        settings_.Commit();
        settings_.Checkpoint();
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scene_.BroadcastQuit();
    settings_.Commit();
    settings_.Checkpoint();
}

}  // namespace engine
