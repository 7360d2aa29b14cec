#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/Png.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GuiTestHost.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

namespace {
// The same tree drawn by the software renderer (the screenshots' reference)
// and by an accelerated one on an offscreen window, where the machine has one.
class BothRenderers : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        software = host->engine().renderer();
        // One window and renderer for the whole run: the drivers stay loaded.
        static SDL_Renderer* shared = [] {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Renderer*>(nullptr);
            SDL_Window* w = SDL_CreateWindow("pp", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
            return w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        }();
        accelerated = shared;
        if (!accelerated) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
        ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    }
    void TearDown() override {
        if (accelerated) {
            host->engine().SetRenderer(software);
            TextureCache::inst().SetRenderer(software);  // the accelerated textures go
        }
        GuiTest::TearDown();
    }
    std::vector<uint32_t> Draw(SDL_Renderer* r, const char* shot) {
        host->engine().SetRenderer(r);
        host->engine().InvalidateFrame();
        host->engine().Draw();
        std::vector<uint32_t> px(720 * 1280);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 720 * 4);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), 720, 1280, 32, 720 * 4, SDL_PIXELFORMAT_ARGB8888);
        engine::Png::Save(s, std::string(PP_BINARY_DIR) + "/" + shot);
        SDL_FreeSurface(s);
        return px;
    }
    // Pixels whose colour differs by more than `tolerance` in some channel.
    static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance, SDL_Rect area) {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                uint32_t p = a[static_cast<size_t>(y * 720 + x)], q = b[static_cast<size_t>(y * 720 + x)];
                for (int sh = 0; sh < 24; sh += 8)
                    if (std::abs(static_cast<int>((p >> sh) & 255) - static_cast<int>((q >> sh) & 255)) > tolerance) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
    SDL_Renderer* software = nullptr;
    SDL_Renderer* accelerated = nullptr;
};
}  // namespace

// A window, a dialog's dim over it and a nine-sliced panel half faded at a
// fractional scale (a panel opening): both renderers show the same picture,
// the dim blended and the panel without seams.
TEST_F(BothRenderers, DrawTheSamePicture) {
    auto window = UIPackage::CreateObject("Sample", "Main");
    ASSERT_NE(window, nullptr);
    root->AddChild(window);
    Frames(1);
    const SDL_Rect all{0, 0, 720, 1280};
    auto a = Draw(software, "both_window_sw.png"), b = Draw(accelerated, "both_window_gpu.png");
    // Scaled images and text are filtered a little differently.
    EXPECT_LT(Differing(a, b, 48, all), 720 * 1280 / 100);

    auto dim = std::make_shared<GGraph>();
    dim->SetShape(ShapeType::Rect);
    dim->SetSize(720, 1280);
    dim->SetFillColor({11, 6, 38, 0xC0});
    root->AddChild(dim);
    auto panel = std::make_shared<GImage>();
    panel->SetIcon("ui://Common/panel");
    panel->SetSize(520, 700);
    panel->SetPivot(0.5f, 0.5f, true);
    panel->SetXY(360.3f, 640.6f);
    panel->SetScale(0.937f, 0.937f);
    panel->SetAlpha(0.5f);
    root->AddChild(panel);
    Frames(1);
    a = Draw(software, "both_dialog_sw.png");
    b = Draw(accelerated, "both_dialog_gpu.png");
    // The window shows through the dim in both.
    const SDL_Rect top{0, 0, 720, 250};
    EXPECT_LT(Differing(a, b, 12, top), 720 * 250 / 100);
    // Inside the panel, away from its outline, nothing differs by more than
    // filtering does (a seam is the window showing through a gap).
    const SDL_Rect inside{140, 340, 440, 600};
    EXPECT_EQ(Differing(a, b, 32, inside), 0);
}

// Scaled onto a window by the software renderer (the desktop without an
// accelerated renderer), a nine-sliced panel at fractional places shows no
// gap between its parts.
TEST_F(GuiTest, NineSlicesScaledOntoAWindowLeaveNoGaps) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto bg = std::make_shared<GGraph>();
    bg->SetShape(ShapeType::Rect);
    bg->SetSize(720, 1280);
    bg->SetFillColor({255, 0, 255, 255});
    root->AddChild(bg);
    auto panel = std::make_shared<GImage>();
    panel->SetIcon("ui://Common/panel");
    root->AddChild(panel);
    SDL_Renderer* r = host->engine().renderer();
    SDL_RenderSetScale(r, 0.625f, 0.625f);
    SDL_Surface* s = host->surface();
    for (float f : {0.f, 0.3f, 0.55f, 0.8f}) {
        panel->SetXY(61 + f, 150 + 2 * f);
        panel->SetSize(517.7f + 3 * f, 700.9f + f);
        host->StepFrame();
        host->engine().Draw();
        SDL_RenderFlush(r);
        int gaps = 0;
        // A cross through the panel, 20 design pixels in from its edges (past
        // the corners), crossing every line where two parts meet; in window pixels.
        auto count = [&](float x0, float y0, float x1, float y1) {
            for (int y = static_cast<int>(y0 * 0.625f); y < static_cast<int>(y1 * 0.625f); ++y)
                for (int x = static_cast<int>(x0 * 0.625f); x < static_cast<int>(x1 * 0.625f); ++x) {
                    uint32_t p = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                    gaps += (p & 0xFFFFFF) == 0xFF00FF;
                }
        };
        count(61 + 20, 150 + 80, 61 + 517 - 20, 150 + 700 - 80);
        count(61 + 80, 150 + 20, 61 + 517 - 80, 150 + 700 - 20);
        EXPECT_EQ(gaps, 0) << "offset " << f;
    }
    SDL_RenderSetScale(r, 1, 1);
}

}  // namespace gui
