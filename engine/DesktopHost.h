#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The desktop host: a phone-shaped resizable window; the 720 x 1280 design
// space is scaled to fit and letterboxed. Closing the window quits after the
// last frame's commit.
class DesktopHost {
public:
    using Boot = std::function<void(Engine&)>;
    using FrameHook = std::function<void(double gameMs)>;

    // width x height: the window's size at start (0: a phone-shaped default).
    explicit DesktopHost(EngineConfig config, int width = 0, int height = 0);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    Engine& engine() { return *engine_; }
    // Runs until the window closes, the engine quits or maxFrames frames ran (0: no limit).
    // beforeFrame runs before each frame, afterDraw after it was drawn.
    int Run(Boot boot, int64_t maxFrames, FrameHook beforeFrame = nullptr, FrameHook afterDraw = nullptr);

    // The letterboxed phone area (9:16) inside a window of w x h pixels: what
    // the game sees as its screen.
    static void PhoneArea(int w, int h, int& outW, int& outH);

private:
    void UpdateViewport();
    bool ToDesign(int px, int py, float& x, float& y) const;

    std::unique_ptr<Engine> engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
