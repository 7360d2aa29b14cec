// gui-shoot: renders one component of a UI package to PNG, headless.
//   gui-shoot --package UI/Sample --component Main --out main.png [--size 720x1280] [--assets DIR]
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/HeadlessHost.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

// Returns 0 once the picture is saved, 2 for unusable arguments, and 1 when the renderer, package,
// component or save fails.
int main(int argc, char** argv) {
    std::string pkg, comp, out = "shot.png", assets = PP_ASSETS_DIR;
    int w = 720, h = 1280;
    float frames = 1;
    // Arguments are read as flag and value pairs: a last flag without a value is ignored, and an
    // unknown flag is skipped with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--package") pkg = v;
        else if (k == "--component") comp = v;
        else if (k == "--out") out = v;
        else if (k == "--assets") assets = v;
        else if (k == "--frames") std::from_chars(v.data(), v.data() + v.size(), frames);
        else if (k == "--size") {
            // "360x640" gives w = 360 and h = 640. Without an 'x' the defaults stay.
            auto x = v.find('x');
            if (x != std::string::npos) {
                std::from_chars(v.data(), v.data() + x, w);
                std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
            }
        }
    }
    if (pkg.empty() || comp.empty() || w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: gui-shoot --package UI/<Name> --component <Name> --out file.png [--size WxH] [--frames N] [--assets DIR]\n");
        return 2;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    int rc = 0;
    {
        // The host lives inside this block so that it is destroyed before the renderer it was
        // given.
        engine::EngineConfig cfg;
        cfg.assetsDir = assets;
        cfg.dataDir = std::string(SDL_getenv("TMPDIR") ? SDL_getenv("TMPDIR") : "/tmp") + "/gui-shoot";
        engine::HeadlessHost host(cfg);
        // Our own target at the chosen screen size; the design space is fitted into it.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "gui-shoot: no renderer\n");
            return 1;
        }
        // Drawing stays in 720x1280 units whatever the output size; a 360x640 target scales it by
        // 0.5.
        SDL_RenderSetLogicalSize(renderer, 720, 1280);
        engine::Screen::SetSize(w, h);
        host.engine().SetRenderer(renderer);
        auto root = gui::GRoot::Attach(host.engine());
        gui::GRoot* r = root.get();
        root.reset();
        if (!gui::UIPackage::AddPackage(pkg)) {
            rc = 1;
        } else {
            // "UI/Sample" becomes "Sample". With no slash, npos + 1 wraps to 0 and the whole
            // string is kept.
            std::string name = pkg.substr(pkg.find_last_of('/') + 1);
            auto obj = gui::UIPackage::CreateObject(name, comp);
            if (!obj) {
                rc = 1;
            } else {
                r->AddChild(obj);
                // A width of 700 or more counts as a full-screen window and is stretched to the
                // design space; anything narrower keeps its size and is centred.
                if (obj->width() >= 700) {
                    // Windows anchor at their pivot (the screen's centre): place
                    // the pivot so the whole design space is covered.
                    obj->SetSize(720, 1280);
                    // With a pivot of (0.5, 0.5) the position is (360, 640), which puts the top
                    // left corner at (0, 0).
                    if (obj->pivotAsAnchor()) obj->SetXY(obj->pivotX() * 720, obj->pivotY() * 1280);
                    else obj->SetXY(0, 0);
                } else {
                    obj->Center();
                }
                host.StepFrames(static_cast<int>(frames));
                host.engine().Draw();
                // SDL may still hold queued draw commands; the flush gets them into the surface
                // before its pixels are saved.
                SDL_RenderFlush(renderer);
                if (!engine::Png::Save(surface, out)) rc = 1;
                else std::printf("%s\n", out.c_str());
            }
        }
    }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return rc;
}
