/*
 * Checks the effect files under the assets directory in two passes. The first parses every .fx
 * file it finds there and fails on parse errors and absent images. The second walks the table
 * built by Shots, plays each entry in a fresh headless host at the position and scale given there,
 * saves a picture and requires enough pixels to differ from the clear colour. An entry goes
 * through a fixed order of attach, place, play, drive, step and photograph, so a drive function
 * acts on an effect that is already playing. Log messages other than Info count as failures of the
 * second pass.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/particles/EffectParser.h"
#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every effect the games load, with where and how their wrappers show it.
struct Shot {
    using Drive = std::function<void(ParticleNode&, HeadlessHost&)>;
    // Not explicit, so the table can write a row as a braced list and stop after the last value
    // that differs. The defaults put an effect at the middle of the 720 by 1280 picture and wait
    // 12 frames, which is 192 ms.
    Shot(std::string p, bool w = false, float px = 360, float py = -640, float scx = 1, float scy = 1, int f = 12,
         Drive d = {})
        : path(std::move(p)), world(w), x(px), y(py), sx(scx), sy(scy), frames(f), drive(std::move(d)) {}
    std::string path;
    bool world;       // world layer instead of the UI root
    float x, y;       // local position under that layer
    float sx, sy;
    int frames;       // 16 ms frames before the picture
    // Called once, after Play and before the frames above are stepped; left empty when the effect
    // needs no help.
    Drive drive;      // moves it, tints it, ...
};

std::vector<Shot> Shots() {
    std::vector<Shot> s;
    for (const char* c : {"Huang", "Cheng", "ZiBao", "Lan", "Lv", "Fen", "Hong", "GuLan"}) {
        s.push_back({std::string("Effect/") + c});
        s.push_back({std::string("Effect/Min_") + c});
    }
    s.push_back({"Effect/Color", false, 360, -640, 1, 1, 12,
                 [](ParticleNode& n, HeadlessHost&) { n.SetStartColor({0.35f, 0.85f, 1.0f, 1}); }});
    for (int v = 1; v <= 7; ++v) s.push_back({"Effect/Color" + std::to_string(v), false, 360, -640, 2, 2, 14});
    s.push_back({"Effect/Block", false, 360, -640, 1, 1, 70});
    s.push_back({"Effect/flareStar", false, 160, -1000, 4, 4, 0, [](ParticleNode& n, HeadlessHost& h) {
                     // The star flight: 1 s with a sine-out ease, trail on.
                     if (ParticleTrail* t = n.FindTrail()) { t->Clear(); t->emitting = true; }
                     // One second is about 62 frames of 16 ms. The loop stops at frame 40 to catch
                     // the star in mid-flight, where k = sin(1.5708 * 40 / 62) is about 0.85 and
                     // the position about (499, -406). It steps the host itself, which is why this
                     // row asks for 0 further frames.
                     for (int i = 1; i <= 40; ++i) {
                         float k = std::sin(1.5707963f * static_cast<float>(i) / 62.0f);
                         n.SetLocalPosition(160 + 400 * k, -1000 + 700 * k);
                         h.StepFrame(16);
                     }
                 }});
    s.push_back({"Effect/fx_end_caidai", false, 360, -900, 200, 200, 24});
    s.push_back({"Effect/suipian", false, 360, -640, 1, 1, 60});
    s.push_back({"Effect/Victory_Right", false, 720, -640, 1, 1, 45});
    s.push_back({"Effect/Victory_Left", false, 0, -640, 1, 1, 45});
    s.push_back({"Effect/Bom", false, 360, -640, 1, 1, 16, [](ParticleNode& n, HeadlessHost&) {
                     // A failed assert returns from this lambda alone: child(0) is not touched,
                     // but the test still goes on to take the picture.
                     ASSERT_GT(n.childCount(), 0u);
                     n.child(0)->SetLocalScale(10, 10);
                 }});
    s.push_back({"Effect/dropPop", false, 360, -640, 0.04f, 0.04f, 12});
    s.push_back({"UIDice/Dice_Boom_Effect_Light", false, 360, -640, 60, 60, 10});
    s.push_back({"Smoky/RocketDice", false, 360, -640, 60, 60, 30});
    s.push_back({"Effect/shootPop", false, 360, -640, 0.04f, 0.04f, 12});
    s.push_back({"Effect/prefabs/UIMahjong", false, 360, -640, 10, 10, 50, [](ParticleNode& n, HeadlessHost&) {
                     // The three status effects side by side (the wrapper plays one or more of them).
                     ASSERT_NE(n.Find("0"), nullptr);
                     ASSERT_NE(n.Find("1"), nullptr);
                     ASSERT_NE(n.Find("2"), nullptr);
                     n.Find("0")->SetLocalPosition(-15, 0);
                     n.Find("2")->SetLocalPosition(15, 0);
                 }});
    s.push_back({"Effect/prefabs/ParticalMatch", false, 360, -640, 10, 10, 14});
    s.push_back({"Effect/prefabs/Particle_RotateBigStar", false, 360, -640, 8, 8, 30});
    s.push_back({"Box/smallstar_tx", false, 360, -640, 1, 1, 20});
    s.push_back({"Box/lipao", false, 360, -1000, 1, 1, 30});
    s.push_back({"Box/star_tx", false, 360, -640, 1, 1, 20});
    s.push_back({"Box/fire_work", true, 20, -64, 1, 1, 100});
    return s;
}

// Turns a file path into the form Load takes, with forward slashes and neither root nor extension:
// Effect/Bom.fx under the assets directory becomes Effect/Bom.
std::string Relative(const fs::path& file) {
    fs::path rel = fs::relative(file, PP_ASSETS_DIR);
    rel.replace_extension();
    return rel.generic_string();
}

TEST(EffectAssets, EveryEffectFileParsesAndItsImagesExist) {
    // No host is created in this test, so the root is set by hand before Load looks anything up.
    Resources::SetRoot(PP_ASSETS_DIR);
    int files = 0;
    for (auto& f : fs::recursive_directory_iterator(PP_ASSETS_DIR)) {
        if (f.path().extension() != ".fx") continue;
        ++files;
        auto r = EffectParser::Load(Relative(f.path()));
        for (auto& e : r.errors) ADD_FAILURE() << e;
        for (auto& e : r.missingImages) ADD_FAILURE() << e;
    }
    // With no .fx file in the directory the loop would have nothing to fail on, and the test would
    // pass without checking anything.
    EXPECT_GT(files, 0);
}

TEST(EffectAssets, EveryEffectTheGamesLoadExistsAndShowsWhereItsWrapperPutsIt) {
    Log::SetConsoleEnabled(false);
    std::vector<std::string> problems;
    // The callback keeps a reference to problems, so it is removed further down while that vector
    // still exists.
    int id = Log::AddCallback([&](const std::string& m, const std::string&, LogLevel l) {
        if (l != LogLevel::Info) problems.push_back(m);
    });
    const char* dirEnv = std::getenv("FX_SHOT_DIR");
    fs::path dir = dirEnv ? fs::path(dirEnv) : fs::path(PP_BINARY_DIR) / "fx_shots";
    fs::create_directories(dir);
    for (const Shot& shot : Shots()) {
        SCOPED_TRACE(shot.path);
        EngineConfig config;
        config.assetsDir = PP_ASSETS_DIR;
        // The process id keeps test processes that run at the same time out of each other's data
        // directory.
        config.dataDir = (fs::temp_directory_path() / ("pp-fxshot-" + std::to_string(::getpid()))).string();
        config.seed = 3;
        // A new host and particle world per row keep one effect's particles out of the next
        // picture. fx is declared after the host, so it is destroyed first.
        HeadlessHost host(config);
        ParticleWorld& world = ParticleWorld::Install(host.engine());
        ASSERT_TRUE(Resources::Exists(shot.path));
        auto fx = ParticleNode::Instantiate(shot.path);
        fx->SetParent(shot.world ? &world.worldRoot() : &world.uiRoot());
        fx->SetLocalPosition(shot.x, shot.y);
        fx->SetLocalScale(shot.sx, shot.sy);
        fx->Play();
        if (shot.drive) shot.drive(*fx, host);
        host.StepFrames(shot.frames, 16);
        std::string name = shot.path;
        // Slashes would point into subdirectories that were not created, so Effect/Bom is saved as
        // Effect_Bom.png.
        for (char& c : name)
            if (c == '/') c = '_';
        ASSERT_TRUE(host.Screenshot((dir / (name + ".png")).string()));
        if (dirEnv) {
            // A close-up around the effect's origin, for looking at it.
            int cx = static_cast<int>(shot.world ? 360 + shot.x : shot.x);
            // UI positions count down from the top edge as negative y, world positions count up
            // from the centre. So y = -640 in the UI gives row 640, and y = -64 in the world gives
            // row 704. The clamp below keeps the 360-pixel square inside the picture.
            int cy = static_cast<int>(shot.world ? 640 - shot.y : -shot.y);
            SDL_Rect src{std::clamp(cx - 180, 0, 720 - 360), std::clamp(cy - 180, 0, 1280 - 360), 360, 360};
            SDL_Surface* zoom = SDL_CreateRGBSurfaceWithFormat(0, 360, 360, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_BlitSurface(host.surface(), &src, zoom, nullptr);
            Png::Save(zoom, (dir / (name + "_close.png")).string());
            SDL_FreeSurface(zoom);
        }
        // Something bright enough to see must be on screen.
        SDL_Surface* s = host.surface();
        int lit = 0;
        const Engine& e = host.engine();
        for (int y = 0; y < s->h; y += 2)
            for (int x = 0; x < s->w; x += 2) {
                // The pitch is in bytes; dividing by 4 gives the row length in pixels, which holds
                // for a 32-bit surface.
                Uint32 px = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                Uint8 r, g, b;
                SDL_GetRGB(px, s->format, &r, &g, &b);
                // The three channel differences are summed: 20 on each makes 60 and is not
                // counted, 21 on each is. Every second pixel is sampled both ways, so 40 hits
                // stand for roughly 160 pixels.
                if (std::abs(r - e.clearR) + std::abs(g - e.clearG) + std::abs(b - e.clearB) > 60) ++lit;
            }
        EXPECT_GT(lit, 40) << "almost nothing visible";
        // Particles must still be alive after the last frame, so a row's frame count has to end
        // before the effect dies out.
        EXPECT_GT(fx->particleCount(), 0);
    }
    Log::RemoveCallback(id);
    Log::SetConsoleEnabled(true);
    for (auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
