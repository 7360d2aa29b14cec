#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/SettingsStore.h"

// A drawn frame (logic and software drawing at 720 x 1280) of the more-games
// window showing six stored games with their icons.
static void BM_MoreGamesWindowFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-moregames";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string list = "{\"target\":[";
    for (int id = 1; id <= 6; ++id) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF000000u | (0x203040u * static_cast<uint32_t>(id)));
        engine::Png::Save(s, (dir / (std::to_string(id) + "_s.png")).string());
        SDL_FreeSurface(s);
        list += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"pkg_name\":\"com.bench.g" +
                std::to_string(id) + "\",\"game_group\":" + std::to_string(id) + ",\"img\":1}";
    }
    list += "]}";
    app::AppDriver d(dir.string(), 7);
    engine::PlayerPrefs::SetString("MoreGameKey", list);
    engine::PlayerPrefs::SetInt("AutoFirst", 4);
    d.StepMs(3000);
    d.TapPath("MainWnd/_Panel/5");
    d.StepMs(1000);
    if (!d.Find("MoreGameWnd2")) state.SkipWithError("the more-games window did not open");
    auto& h = d.host();
    for (auto _ : state) {
        h.StepFrame(16);
        h.engine().Draw();
    }
}
BENCHMARK(BM_MoreGamesWindowFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
