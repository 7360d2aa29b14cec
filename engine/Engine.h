#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/WebRequests.h"

struct SDL_Renderer;

namespace engine {

struct EngineConfig {
    std::string assetsDir;          // resources root
    std::string dataDir;            // writable data folder
    uint64_t seed = 0;              // 0: seeded from the clock
    bool headless = false;
    std::string settingsFile = "settings.db";  // inside dataDir
    std::string mainObject = "main";           // updated before the other scene objects
};

// One run of the engine: the scene, the settings store, web requests, audio and
// the frame in the fixed order:
//   1 pointer input to the UI   2 UI tweens and delayed calls
//   3 "main" components, then other objects (calls by name delivered first)
//   4 routines, then web completions   5 particles   6 settings commit   7 draw
class Engine {
public:
    explicit Engine(const EngineConfig& config, std::unique_ptr<Audio> audio = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance();

    const EngineConfig& config() const { return config_; }
    Scene& scene() { return scene_; }
    SettingsStore& settings() { return settings_; }
    WebRequests& web() { return web_; }
    Audio& audio() { return *audio_; }

    // The renderer the host draws with; the UI creates its textures on it.
    SDL_Renderer* renderer() const { return renderer_; }
    void SetRenderer(SDL_Renderer* r) { renderer_ = r; }

    // Layers above register their per-frame work here.
    using PointerHook = std::function<void(const PointerEvent&)>;
    using StepHook = std::function<void(double dtSeconds)>;
    using DrawHook = std::function<void(SDL_Renderer*)>;
    void AddPointerHook(PointerHook h) { pointerHooks_.push_back(std::move(h)); }
    // A filter sees each pointer event before the hooks; answering true keeps
    // the event from them (a modal overlay drawn above the UI).
    using PointerFilter = std::function<bool(const PointerEvent&)>;
    void AddPointerFilter(PointerFilter f) { pointerFilters_.push_back(std::move(f)); }
    void AddUiHook(StepHook h) { uiHooks_.push_back(std::move(h)); }
    void AddParticleHook(StepHook h) { particleHooks_.push_back(std::move(h)); }
    void AddDrawHook(DrawHook h) { AddDrawHook(std::move(h), nullptr); }
    // A hook with a probe that says whether its picture changed since it last
    // drew (the probe runs every frame, before any hook draws). When every
    // hook has one and none changed, Draw keeps the last picture.
    using DrawProbe = std::function<bool(SDL_Renderer*)>;
    void AddDrawHook(DrawHook h, DrawProbe changed) {
        drawHooks_.push_back(std::move(h));
        drawProbes_.push_back(std::move(changed));
    }
    // Runs at the end of every frame, after the commit (tests, the input script).
    void AddEndOfFrameHook(StepHook h) { endHooks_.push_back(std::move(h)); }

    // Steps 1 to 6 of one frame with the given real delta.
    void Frame(double deltaSeconds);
    // Step 7: clears and draws every draw hook; false when nothing changed
    // since the last drawn frame, which is then left as it is.
    bool Draw();
    // The next Draw draws whatever the probes say (the window was uncovered).
    void InvalidateFrame() { frameValid_ = false; }
    // Frames Draw left as they were.
    int64_t keptFrames() const { return keptFrames_; }

    // Focus and pause notices from the host.
    void SetFocus(bool focus);
    void SetPaused(bool paused);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Sends the quit notice and commits the store; the host calls it once.
    void Shutdown();

    // The background drawn before anything else.
    uint8_t clearR = 24, clearG = 28, clearB = 72;

private:
    EngineConfig config_;
    Scene scene_;
    SettingsStore settings_;
    WebRequests web_;
    std::unique_ptr<Audio> audio_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<PointerFilter> pointerFilters_;
    std::vector<PointerHook> pointerHooks_;
    std::vector<StepHook> uiHooks_, particleHooks_, endHooks_;
    std::vector<DrawHook> drawHooks_;
    std::vector<DrawProbe> drawProbes_;
    bool frameValid_ = false;
    SDL_Renderer* drawnOn_ = nullptr;
    int64_t keptFrames_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool firstFrame_ = true;
};

}  // namespace engine
