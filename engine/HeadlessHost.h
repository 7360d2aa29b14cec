#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// The headless host: no window, frames stepped by the caller with a chosen
// delta, software rendering to a 720 x 1280 offscreen surface when asked.
// Real time is virtual: it advances with each frame and with AdvanceRealTime
// (a backgrounded app), so runs are repeatable. Doubles as the test driver.
class HeadlessHost {
public:
    using Boot = std::function<void(Engine&)>;
    explicit HeadlessHost(EngineConfig config, Boot boot = nullptr);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Engine& engine() { return *engine_; }

    void StepFrame(double deltaMs = 16);
    void StepFrames(int n, double deltaMs = 16);
    // Frames of deltaMs until at least `ms` of game time has passed.
    void StepMs(double ms, double deltaMs = 16);
    // Real time passes without frames (the app is in the background).
    void AdvanceRealTime(double seconds) { realNow_ += seconds; }

    // Pointer input at design coordinates, handed to the UI on the next frame.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void Tap(float x, float y);       // down and up on the next frame
    void BackKey();

    // Draws the current state and saves it as PNG.
    bool Screenshot(const std::string& file);
    SDL_Surface* surface() const { return surface_; }
    double gameTimeMs() const;

private:
    std::unique_ptr<Engine> engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    double realNow_ = 0;
};

}  // namespace engine
