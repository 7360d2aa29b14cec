/*
 * Runs an engine without a window, on a clock that moves only when the caller steps a frame or
 * advances it. Pointer and key calls just queue input, so nothing reacts until the next StepFrame.
 * Drawing goes through SDL's software renderer into a memory surface, and Screenshot draws and
 * saves that surface on demand.
 */
#include "engine/HeadlessHost.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/SoftwareTarget.h"
#include "engine/Time.h"

namespace engine {

HeadlessHost::HeadlessHost(EngineConfig config, Boot boot) {
    config.headless = true;
    SDL_Init(0);
    engine_ = std::make_unique<Engine>(config, std::make_unique<NullAudio>());
    // The clock captures this object, which is why the destructor has to replace it.
    Time::SetRealClock([this] { return realNow_; });
    Screen::SetSize(720, 1280);
    Screen::SetRefreshRate(60);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error(std::string("Headless host: no software renderer: ") + SDL_GetError());
    else RegisterSoftwareSurface(renderer_, surface_);
    engine_->SetRenderer(renderer_);
    if (boot) boot(*engine_);
}

HeadlessHost::~HeadlessHost() {
    engine_->Shutdown();
    // The UI may own textures on the renderer: let the engine and its layers go first.
    engine_.reset();
    Time::SetRealClock(nullptr);
    // The renderer draws into surface_, so it is destroyed before the surface is freed.
    if (renderer_) {
        ForgetSoftwareSurface(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessHost::StepFrame(double deltaMs) {
    // Real time moves first, so the frame already sees the new clock; the default 16 ms adds 0.016
    // s.
    realNow_ += deltaMs / 1000.0;
    engine_->Frame(deltaMs / 1000.0);
}

void HeadlessHost::StepFrames(int n, double deltaMs) {
    for (int i = 0; i < n; ++i) StepFrame(deltaMs);
}

void HeadlessHost::StepMs(double ms, double deltaMs) {
    // The small slack absorbs rounding: if two 16 ms frames sum to a hair under 32, StepMs(32)
    // still stops there and runs no third frame.
    double end = gameTimeMs() + ms - 1e-6;
    while (gameTimeMs() < end) StepFrame(deltaMs);
}

double HeadlessHost::gameTimeMs() const { return Time::time() * 1000.0; }

void HeadlessHost::PointerDown(float x, float y) { Input::Queue({PointerEvent::Type::Down, x, y}); }
void HeadlessHost::PointerMove(float x, float y) { Input::Queue({PointerEvent::Type::Move, x, y}); }
void HeadlessHost::PointerUp(float x, float y) { Input::Queue({PointerEvent::Type::Up, x, y}); }
void HeadlessHost::Tap(float x, float y) {
    PointerDown(x, y);
    PointerUp(x, y);
}
void HeadlessHost::BackKey() { Input::QueueBackKey(); }

bool HeadlessHost::Screenshot(const std::string& file) {
    if (!renderer_) return false;
    engine_->Draw();
    // SDL may batch render commands, so they are flushed to make the pixels complete before the
    // save reads them.
    SDL_RenderFlush(renderer_);
    return Png::Save(surface_, file);
}

}  // namespace engine
