#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"

// A drawn frame (logic and software drawing at 720 x 1280) of the more-games
// window showing six stored games with their icons.
static void BM_MoreGamesWindowFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-moregames";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PlayerPrefsMgr::Clear();  // the cache outlives the previous run of this function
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
    d.StepMs(4500);  // splash, then the main window and its opening
    d.TapPath("MainWnd/_Panel/5");
    d.StepMs(1000);
    if (!d.Find("MoreGameWnd2")) {
        IMsgRst* can = Msg::Send(MsgID::MoreGameCanOpen);
        state.SkipWithError(can && can->_B() ? "the more-games window did not open"
                                             : "the stored games were not read");
    }
    auto& h = d.host();
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_MoreGamesWindowFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
