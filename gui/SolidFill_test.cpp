#include "gui/SolidFill.h"

#include <SDL.h>

#include <random>
#include <string>
#include <vector>

#include "engine/SoftwareTarget.h"
#include "gui/DrawContext.h"
#include "gui/GuiTestHost.h"

namespace gui {

namespace {
class SolidFillTest : public GuiTest {
protected:
    SDL_Renderer* renderer() { return host->engine().renderer(); }
    uint32_t* pixels() { return static_cast<uint32_t*>(host->surface()->pixels); }
    size_t count() { return static_cast<size_t>(host->surface()->h) * (host->surface()->pitch / 4); }
    // Every channel random, alpha too (the window surface keeps alpha).
    std::vector<uint32_t> Noise(uint32_t seed) {
        std::mt19937 rng(seed);
        std::vector<uint32_t> v(count());
        for (auto& p : v) p = rng();
        return v;
    }
    // The rectangle filled over `under`, by our loop (direct) or by SDL.
    std::vector<uint32_t> Fill(const std::vector<uint32_t>& under, const Rect& r, Color c, const Rect* clip,
                               bool direct) {
        SDL_RenderFlush(renderer());
        std::copy(under.begin(), under.end(), pixels());
        engine::SetDirectDrawing(direct);
        {
            DrawContext dc(renderer());
            if (clip) dc.PushClip(*clip);
            dc.FillPolygon(nullptr, Affine::Translate(r.x, r.y), {{0, 0}, {r.w, 0}, {r.w, r.h}, {0, r.h}},
                           {0, 0, r.w, r.h}, c);
            if (clip) dc.PopClip();
        }
        SDL_RenderFlush(renderer());
        engine::SetDirectDrawing(true);
        return std::vector<uint32_t>(pixels(), pixels() + count());
    }
    static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }
};
}  // namespace

// Our loop gives SDL's pixels for any colour, over any pixels, wherever the
// rectangle lies: fractional, off the screen, thinner than a pixel, clipped.
TEST_F(SolidFillTest, FillsLikeSdlOverRandomPixels) {
    const Color colours[] = {{11, 6, 38, 0xD8}, {0, 0, 0, 1}, {255, 255, 255, 254}, {18, 12, 51, 128},
                             {255, 0, 128, 77}, {3, 250, 9, 200}};
    struct Case {
        const char* what;
        Rect r;
        bool clipped;
        Rect clip;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 720, 1280}, false, {}},
        {"fractional", {10.6f, 20.3f, 300.7f, 41.49f}, false, {}},
        {"off the top left", {-30.5f, -12.25f, 200, 100}, false, {}},
        {"past the bottom right", {650.5f, 1250.5f, 200, 100}, false, {}},
        {"thinner than a pixel", {100.2f, 100.7f, 0.4f, 0.9f}, false, {}},
        {"odd width, clipped", {5, 7, 713, 1100}, true, {33.5f, 40.25f, 401.5f, 333.7f}},
        {"clipped away", {0, 0, 100, 100}, true, {300, 300, 50, 50}},
    };
    uint32_t seed = 1;
    for (Color c : colours)
        for (const Case& k : cases) {
            auto under = Noise(seed++);
            auto fast = Fill(under, k.r, c, k.clipped ? &k.clip : nullptr, true);
            auto sdl = Fill(under, k.r, c, k.clipped ? &k.clip : nullptr, false);
            EXPECT_EQ(Differing(fast, sdl), 0u) << k.what << ", alpha " << int(c.a);
            if (std::string(k.what) != "clipped away") EXPECT_GT(Differing(fast, under), 0u) << k.what;
        }
    EXPECT_GT(SolidFill::KeptTables(), 0u);
}

// The vector loop and the tables agree on every value, at every width.
TEST_F(SolidFillTest, VectorLoopMatchesTheTables) {
    std::mt19937 rng(7);
    for (Color c : {Color{11, 6, 38, 0xD8}, Color{200, 100, 50, 3}, Color{1, 2, 3, 250}}) {
        const SolidFill::Tables* t = SolidFill::TablesFor(c);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->linear);  // else the fast loop never runs
        for (int w : {1, 3, 4, 5, 17, 256}) {
            std::vector<uint32_t> a(static_cast<size_t>(w) * 3);
            for (auto& p : a) p = rng();
            auto b = a;
            SolidFill::Apply(*t, a.data(), w, w, 3, true);
            SolidFill::Apply(*t, b.data(), w, w, 3, false);
            EXPECT_EQ(a, b) << "width " << w;
        }
    }
}

// Where our loop cannot be exact (direct drawing off, a render target),
// nothing is drawn and the caller goes through SDL.
TEST_F(SolidFillTest, LeavesItToSdlWhereItCannotBeExact) {
    engine::SetDirectDrawing(false);
    EXPECT_FALSE(SolidFill::FillRect(renderer(), 0, 0, 10, 10, {0, 0, 0, 128}));
    engine::SetDirectDrawing(true);
    SDL_Texture* target = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(renderer(), target);
    EXPECT_FALSE(SolidFill::FillRect(renderer(), 0, 0, 10, 10, {0, 0, 0, 128}));
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_DestroyTexture(target);
    EXPECT_FALSE(SolidFill::FillRect(renderer(), 5, 5, 5, 9, {0, 0, 0, 128}));  // empty
    EXPECT_TRUE(SolidFill::FillRect(renderer(), 0, 0, 10, 10, {0, 0, 0, 128}));
}

}  // namespace gui
