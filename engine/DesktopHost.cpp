/*
 * Opens an SDL window and drives the engine in it, one frame per pass of the loop in Run(). Each
 * pass turns SDL events into engine input, focus and pause calls, then advances the game, draws,
 * presents and sleeps off the rest of the frame. Drawing and pointer positions use 720 x 1280
 * units, while Screen holds the real pixel size of that area. A constructor that fails logs why
 * and leaves renderer_ null, so ok() must be checked before engine() is used, and Run() returns 1.
 */
#include "engine/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
const char* kNoDisplay =
    "no display: the desktop window needs a graphical session (DISPLAY or WAYLAND_DISPLAY). "
    "Run with --headless to play a script without a window.";
}

DesktopHost::DesktopHost(EngineConfig config, int width, int height) {
    config.headless = false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Desktop host: ") + kNoDisplay + " (" + SDL_GetError() + ")");
        return;
    }
    // SDL falls back to drivers that show nothing; only take one when asked for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An unset and an empty SDL_VIDEODRIVER both count as not asked for.
    if (driver && (!asked || !*asked) && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
        Log::Error(std::string("Desktop host: ") + kNoDisplay);
        return;
    }
    auto audio = std::make_unique<MixerAudio>();
    engine_ = std::make_unique<Engine>(config, std::move(audio));
    // SDL reads this hint when a texture is created, so it is set before anything is drawn; 1 asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (width <= 0 || height <= 0) {
        width = 450;
        height = 800;
    }
    window_ = SDL_CreateWindow("Puzzle Parlour", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Desktop host: cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 225, 400);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one still lets the game run; it is asked for
    // without vsync, so the sleep in Run() sets the pace.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Desktop host: no renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("Desktop host: renderer ") + info.name);
    SDL_RenderSetLogicalSize(renderer_, 720, 1280);
    engine_->SetRenderer(renderer_);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) Screen::SetRefreshRate(mode.refresh_rate);
    UpdateViewport();
}

DesktopHost::~DesktopHost() {
    // The engine goes first: its shutdown commits the settings, and it owns the audio device,
    // which must close before SDL_Quit(). After Run() has shut it down, this second Shutdown()
    // returns at once.
    if (engine_) {
        engine_->Shutdown();
        engine_.reset();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void DesktopHost::PhoneArea(int w, int h, int& outW, int& outH) {
    // The tighter side sets the scale: 1000 x 1000 gives min(1.39, 0.78125), so the area is 562 x
    // 1000.
    float s = std::min(w / 720.0f, h / 1280.0f);
    // A window with a zero side gets scale 1, the full 720 x 1280, rather than an empty screen.
    if (!(s > 0)) s = 1;
    outW = std::max(1, static_cast<int>(720 * s));
    outH = std::max(1, static_cast<int>(1280 * s));
}

void DesktopHost::UpdateViewport() {
    // The screen the game sees is the letterboxed phone area of the live window;
    // the logical size keeps the 9:16 bars whatever the window's shape.
    int w = 0, h = 0;
    // Asks the renderer, not the window, because on a high-DPI display the output can have more
    // pixels than the window's size says.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int pw = 0, ph = 0;
    PhoneArea(w, h, pw, ph);
    Screen::SetSize(pw, ph);
    SDL_RenderSetLogicalSize(renderer_, 720, 1280);
}

bool DesktopHost::ToDesign(int px, int py, float& x, float& y) const {
    // With a logical size set, SDL already reports mouse positions in design space.
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    return true;
}

int DesktopHost::Run(Boot boot, int64_t maxFrames, FrameHook beforeFrame, FrameHook afterDraw) {
    if (!ok()) return 1;
    if (boot) boot(*engine_);
    // Read after boot, so loading time does not enter the first frame's dt.
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int64_t frames = 0;
    bool running = true;
    // Frames count towards maxFrames whether or not they were drawn, and a quit requested during
    // boot ends the loop before the first.
    while (running && !engine_->quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            float x, y;
            switch (ev.type) {
                case SDL_QUIT: running = false; break;
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
                    // What the window showed may be gone: the next frame is drawn whole.
                    if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN)
                        engine_->InvalidateFrame();
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->SetFocus(true);
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->SetFocus(false);
                    if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_->SetPaused(true);
                    if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine_->SetPaused(false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Mouse events that SDL makes from touches are dropped, since the finger cases
                    // below queue the same touch; otherwise one tap would press twice.
                    if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                    if (ToDesign(ev.button.x, ev.button.y, x, y)) Input::Queue({PointerEvent::Type::Down, x, y});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                    if (ToDesign(ev.button.x, ev.button.y, x, y)) Input::Queue({PointerEvent::Type::Up, x, y});
                    break;
                case SDL_MOUSEMOTION:
                    if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                    if (ToDesign(ev.motion.x, ev.motion.y, x, y)) Input::Queue({PointerEvent::Type::Move, x, y});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // One pointer: only the first finger counts.
                    if (ev.tfinger.fingerId != 0 && !Input::multiTouchEnabled) break;
                    auto t = ev.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                             : ev.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
                    // Finger positions come as fractions from 0 to 1, so 0.5, 0.5 becomes 360, 640
                    // in design units.
                    Input::Queue({t, ev.tfinger.x * 720.0f, ev.tfinger.y * 1280.0f});
                    break;
                }
                case SDL_KEYDOWN:
                    if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) Input::QueueBackKey();
                    break;
                default: break;
            }
        }
        // A closed window ends here without another frame; Shutdown() below still commits the
        // settings.
        if (!running) break;
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / freq;
        last = now;
        if (beforeFrame) beforeFrame(Time::time() * 1000.0);
        engine_->Frame(dt);
        // A frame in which nothing changed is neither drawn nor presented: the
        // window keeps showing the last one and the loop sleeps to the frame rate.
        bool drawn = engine_->Draw();
        // Runs before the present, while the drawn frame can still be read from the renderer, and
        // runs for undrawn frames too.
        if (afterDraw) afterDraw(Time::time() * 1000.0);
        if (drawn) SDL_RenderPresent(renderer_);
        ++frames;
        // Pace frames when vsync is not available (or nothing was presented).
        int target = Screen::targetFrameRate > 0 ? Screen::targetFrameRate : Screen::refreshRate();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        double budget = 1.0 / (target > 0 ? target : 60);
        // At 60 frames a second the budget is 16.67 ms, so after 4 ms of work the delay is 12.67,
        // cut to 12 ms. Time spent waiting for vsync in the present counts as spent, so it is not
        // slept a second time.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    Log::Info("Desktop host: " + std::to_string(frames) + " frames, " + std::to_string(engine_->keptFrames()) +
              " of them unchanged and not drawn");
    engine_->Shutdown();
    return 0;
}

}  // namespace engine
