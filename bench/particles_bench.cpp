#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SoftwareTarget.h"
#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"

namespace {

// A scene of live effects, each played again as soon as it is over, so the
// load stays steady: block bursts spread over a 10 x 10 board, plus fireworks,
// both victory cannons and a flying star when `extras` is set.
struct Scene {
    engine::ParticleWorld world;
    std::vector<std::unique_ptr<engine::ParticleNode>> effects;
    std::unique_ptr<engine::ParticleNode> star;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    float t = 0;

    Scene(int bursts, bool extras) {
        engine::Log::SetConsoleEnabled(false);
        engine::Resources::SetRoot(PP_ASSETS_DIR);
        engine::Random::InitState(1);
        static const char* kinds[] = {"Huang", "Cheng", "ZiBao", "Lan", "Lv", "Fen", "Hong", "GuLan"};
        for (int i = 0; i < bursts; ++i) {
            auto fx = engine::ParticleNode::Instantiate(std::string("Effect/") + kinds[i % 8]);
            fx->SetParent(&world.uiRoot());
            fx->SetLocalPosition(72.0f + 64.0f * static_cast<float>(i % 10), -(320.0f + 64.0f * static_cast<float>((i / 10) % 10)));
            effects.push_back(std::move(fx));
        }
        if (extras) {
            auto add = [&](const char* path, bool worldLayer, float x, float y) {
                auto fx = engine::ParticleNode::Instantiate(path);
                fx->SetParent(worldLayer ? &world.worldRoot() : &world.uiRoot());
                fx->SetLocalPosition(x, y);
                effects.push_back(std::move(fx));
            };
            add("Box/fire_work", true, 20, -64);
            add("Effect/Victory_Right", false, 720, -640);
            add("Effect/Victory_Left", false, 0, -640);
            star = engine::ParticleNode::Instantiate("Effect/flareStar");
            star->SetParent(&world.uiRoot());
            star->SetLocalScale(5, 5);
            star->Play();
        }
        // Start them out of step, as a real clear would.
        for (size_t i = 0; i < effects.size(); ++i) {
            effects[i]->Play();
            for (size_t k = 0; k < i % 12; ++k) effects[i]->Advance(0.016f);
        }
        surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // As on the headless host: particles drawn straight into the surface.
        engine::RegisterSoftwareSurface(renderer, surface);
    }
    ~Scene() {
        world.ReleaseTextures();
        engine::ForgetSoftwareSurface(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void Step() {
        t += 0.016f;
        if (star) star->SetLocalPosition(360 + 250 * std::sin(t * 2), -640 - 400 * std::cos(t * 1.3f));
        for (auto& fx : effects)
            if (!fx->alive()) fx->Play();
        world.Advance(0.016f);
    }
    int particles() const {
        int n = star ? star->particleCount() : 0;
        for (auto& fx : effects) n += fx->particleCount();
        return n;
    }
};

void Counters(benchmark::State& state, const Scene& s) {
    state.counters["particles"] = s.particles();
    state.counters["draw_calls"] = s.world.lastDrawCalls();
}

}  // namespace

// Advancing only (frame step 5).
static void BM_ParticlesAdvance(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) s.Step();
    s.world.DrawLayers(s.renderer);
    Counters(state, s);
}
BENCHMARK(BM_ParticlesAdvance)->Args({20, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);

// Advancing and drawing to the 720 x 1280 software surface, by our own
// loop as the headless host draws them or (third argument 1) through SDL.
static void BM_ParticlesAdvanceAndDraw(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)), state.range(1) != 0);
    engine::SetDirectDrawing(state.range(2) == 0);
    for (auto _ : state) {
        s.Step();
        SDL_SetRenderDrawColor(s.renderer, 24, 28, 72, 255);
        SDL_RenderClear(s.renderer);
        s.world.DrawLayers(s.renderer);
        SDL_RenderFlush(s.renderer);
    }
    engine::SetDirectDrawing(true);
    Counters(state, s);
}
BENCHMARK(BM_ParticlesAdvanceAndDraw)
    ->Args({20, 0, 0})
    ->Args({100, 1, 0})
    ->Args({100, 1, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
