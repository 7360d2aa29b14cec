#pragma once
// The block puzzle's app tests share this: a data folder seeded before the
// app starts, the way into the game, drags, and stored boards.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

#include "app/AppDriver.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "gui/GObject.h"

namespace blocks_test {

namespace fs = std::filesystem;


// A data folder seeded with stored values before the app starts, kept
// across app runs and removed at the end.
class BlocksRun {
public:
    using Value = std::variant<int32_t, std::string>;

    explicit BlocksRun(std::map<std::string, Value> seed = {}) {
        static std::atomic<int> counter{0};
        dir_ = (fs::temp_directory_path() / ("pp-blocks-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++)))
                   .string();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The block entry opens from level 8; the tutorial is left for its own test.
        seed.emplace("ExpSys_CurLv", 8);
        seed.emplace("ElsGuide", 1);
        engine::SettingsStore store;
        store.Open((fs::path(dir_) / "settings.db").string());
        for (auto& [k, v] : seed) {
            if (auto* i = std::get_if<int32_t>(&v)) store.SetInt(k, *i);
            else store.SetString(k, std::get<std::string>(v));
        }
        store.Commit();
        store.Close();
        engine::Log::SetConsoleEnabled(false);
    }
    ~BlocksRun() {
        d.reset();
        engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Starts (or starts again) the app on this folder and opens the block game from the main window.
    app::AppDriver& Open() {
        d.reset();
        // A new run reads the store afresh, as a started app does.
        PlayerPrefsMgr::Clear();
        d = std::make_unique<app::AppDriver>(dir_, 7);
        d->StepMs(3000);
        d->DismissRateOffer();
        EXPECT_TRUE(d->TapPath("MainWnd/_Panel/2"));
        d->StepMs(1000);
        return *d;
    }
    // Drags from the slot box at (x, y) so the held piece's anchor lands on board cell (cx, cy).
    void DragTo(float x, float y, float ax, float ay) {
        d->host().PointerDown(x, y);
        d->StepMs(50);
        d->host().PointerMove(x + 10, y - 40);
        d->StepMs(50);
        d->host().PointerMove(ax, ay);
        d->StepMs(200);
    }
    void Release(float x, float y) {
        d->host().PointerUp(x, y);
        d->StepMs(50);
    }
    void Shot(const char* env) {
        if (const char* f = std::getenv(env)) d->Screenshot(f);
    }

    std::unique_ptr<app::AppDriver> d;

private:
    std::string dir_;
};

// A stored board: every listed cell filled in the colour.
inline std::string Board(const std::vector<std::pair<int, int>>& filled, int colour) {
    engine::Json keys = engine::Json::array(), values = engine::Json::array();
    std::map<int, int> v;
    for (int k = 0; k < 100; ++k) v[k] = 1;
    for (auto [x, y] : filled) v[10 * x + y] = colour * 256 + 2;
    for (auto [k, val] : v) {
        keys.push_back(k);
        values.push_back(val);
    }
    engine::Json j = engine::Json::object();
    j["keys"] = keys;
    j["values"] = values;
    return j.dump();
}

inline int FilledIn(const std::string& stored) {
    auto j = engine::ParseJson(stored, "test");
    if (!j || !j->contains("values")) return -1;
    int n = 0;
    for (auto& v : (*j)["values"]) n += (v.get<int>() % 256) == 2 ? 1 : 0;
    return n;
}

// Column 0 above row 9 and row 9 right of column 0: one cell short of a column and a row.
inline std::vector<std::pair<int, int>> Cross() {
    std::vector<std::pair<int, int>> c;
    for (int y = 0; y < 9; ++y) c.push_back({0, y});
    for (int x = 1; x < 10; ++x) c.push_back({x, 9});
    return c;
}

// Design point of the finger that holds a single cell's anchor on board cell (x, y).
inline std::pair<float, float> FingerForCell(int x, int y) {
    return {20.0f + 68.0f * static_cast<float>(x) + 34.0f, 213.0f + 68.0f * static_cast<float>(y) + 254.0f};
}

constexpr float kSlot0X = 96, kSlotY = 1010;


inline bool Shown(const app::AppDriver& d, const std::string& path) {
    auto o = d.Find(path);
    return o && o->visible() && !o->isDisposed() && o->parent();
}

}  // namespace blocks_test
