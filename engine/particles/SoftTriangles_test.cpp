/*
 * Draws the same quads through SDL's software renderer and through DrawSoftTriangles and demands
 * identical pixels. The fixture starts both surfaces from one random picture and feeds textures,
 * shapes and colours from one generator with a fixed seed, so a failure can be repeated. Draws
 * pile up on both surfaces and are compared after a batch, once SDL's queue has been flushed. The
 * second test holds SDL against itself to check the answers of SdlCopiesQuad, and the last one
 * checks that refused triangles leave the target untouched.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/particles/SoftTriangles.h"

using namespace engine;

namespace {

// Two copies of one random picture: SDL's software renderer draws into one,
// our rasteriser into the other.
class SoftTrianglesTest : public ::testing::Test {
protected:
    static constexpr int kW = 160, kH = 120;

    void SetUp() override {
        rng_.seed(11);
        sdlSurface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ourSurface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(sdlSurface_ && ourSurface_);
        renderer_ = SDL_CreateSoftwareRenderer(sdlSurface_);
        ASSERT_TRUE(renderer_);
        Randomise(sdlSurface_);
        // One memcpy carries all rows because both surfaces have the same size and format, and so
        // the same pitch.
        std::memcpy(ourSurface_->pixels, sdlSurface_->pixels, static_cast<size_t>(kH) * sdlSurface_->pitch);
    }
    // Textures go before the renderer, since SDL_DestroyRenderer frees those it still owns and
    // would leave these handles dangling. The renderer draws into sdlSurface_, so that surface is
    // freed after it.
    void TearDown() override {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(sdlSurface_);
        SDL_FreeSurface(ourSurface_);
    }

    // Walks the pixels as one run of w * h words, which relies on rows without padding: 160 pixels
    // of 4 bytes give a pitch of 640.
    void Randomise(SDL_Surface* s) {
        auto* p = static_cast<uint32_t*>(s->pixels);
        for (int i = 0; i < s->w * s->h; ++i) p[i] = rng_();
    }

    // A texture of w x h random texels, a quarter of them clear and some opaque.
    std::pair<SDL_Texture*, TexturePixels> Texture(int w, int h, std::vector<uint32_t>& keep) {
        keep.resize(static_cast<size_t>(w) * h);
        for (auto& t : keep) {
            uint32_t v = rng_();
            int kind = static_cast<int>(rng_() % 4);
            // Only alpha is cleared. The colour bits stay random, so a clear texel that wrongly
            // added its colour would show in the picture.
            if (kind == 0) v &= 0x00ffffff;
            if (kind == 1) v |= 0xff000000;
            t = v;
        }
        // The surface borrows keep's memory and the texture takes its own copy, so the surface can
        // be freed at once. The returned TexturePixels still points into keep, which must neither
        // be resized nor destroyed while it is drawn with.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(keep.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        textures_.push_back(tex);
        return {tex, TexturePixels{keep.data(), w, h}};
    }

    SoftwareTarget Target(const SDL_Rect* clip) {
        SoftwareTarget t;
        t.pixels = static_cast<uint32_t*>(ourSurface_->pixels);
        // SDL's pitch counts bytes and the stride counts pixels: 640 / 4 = 160.
        t.stride = ourSurface_->pitch / 4;
        t.w = kW;
        t.h = kH;
        t.clip = clip ? *clip : SDL_Rect{0, 0, kW, kH};
        return t;
    }

    // Pixels that differ between the two pictures.
    int Differences(int* firstX = nullptr, int* firstY = nullptr) {
        // SDL queues render commands; without the flush the surface could lack the latest draws.
        SDL_RenderFlush(renderer_);
        auto* a = static_cast<const uint32_t*>(sdlSurface_->pixels);
        auto* b = static_cast<const uint32_t*>(ourSurface_->pixels);
        int n = 0;
        for (int i = 0; i < kW * kH; ++i) {
            if (a[i] == b[i]) continue;
            // Only the first mismatch in row order is located, for example i = 1610 gives x = 10,
            // y = 10. A caller passes both pointers or neither.
            if (n == 0 && firstX) {
                *firstX = i % kW;
                *firstY = i / kW;
            }
            ++n;
        }
        return n;
    }

    float Coord(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Each channel, alpha included, is 255, 0 or random with about equal odds, so the ends of the
    // modulation range come up often.
    SDL_Color Colour() {
        auto ch = [&] {
            int k = static_cast<int>(rng_() % 3);
            return static_cast<Uint8>(k == 0 ? 255 : k == 1 ? 0 : rng_() & 255);
        };
        return {ch(), ch(), ch(), ch()};
    }

    std::mt19937 rng_;
    SDL_Surface* sdlSurface_ = nullptr;
    SDL_Surface* ourSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

struct Case {
    const char* name;
    SDL_BlendMode blend;
    bool rotated;      // else axis-aligned, as particles without spin are
    bool uniform;      // one colour for the whole quad
    bool clipped;
    float reach;       // how far beyond the picture vertices may lie
};

TEST_F(SoftTrianglesTest, QuadsMatchSdlPixelForPixel) {
    const Case cases[] = {
        {"added, rotated", SDL_BLENDMODE_ADD, true, true, false, 20},
        {"blended, rotated", SDL_BLENDMODE_BLEND, true, true, false, 20},
        {"added, axis-aligned", SDL_BLENDMODE_ADD, false, true, false, 20},
        {"blended, axis-aligned, clipped", SDL_BLENDMODE_BLEND, false, true, true, 20},
        {"added, corner colours, clipped", SDL_BLENDMODE_ADD, true, false, true, 20},
        {"blended, corner colours", SDL_BLENDMODE_BLEND, true, false, false, 20},
        {"far beyond the edges", SDL_BLENDMODE_ADD, true, true, true, 400},
    };
    std::vector<uint32_t> texels;
    // The generator is not reseeded between the two passes, so the portable loop gets other quads
    // than the SIMD loop. Each is compared with SDL, not with the other.
    for (bool simd : {true, false})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (simd ? "" : ", portable loop"));
        SetSoftTrianglesSimd(simd);
        int tw = 1 + static_cast<int>(rng_() % 40), th = 1 + static_cast<int>(rng_() % 40);
        auto [tex, pixels] = Texture(tw, th, texels);
        ASSERT_TRUE(tex);
        SDL_SetTextureBlendMode(tex, c.blend);
        SDL_Rect clip{17, 9, 101, 83};
        // The clip stays set on the renderer, so each case sets its own or clears the last one
        // with null.
        SDL_RenderSetClipRect(renderer_, c.clipped ? &clip : nullptr);
        for (int q = 0; q < 300; ++q) {
            float cx = Coord(-c.reach, kW + c.reach), cy = Coord(-c.reach, kH + c.reach);
            float size = Coord(0, q % 10 == 0 ? 90.0f : 25.0f);
            float angle = c.rotated ? Coord(0, 6.3f) : 0;
            float ux = std::cos(angle) * size, uy = std::sin(angle) * size;
            // With angle 0, uy is 0 and the quad is upright: size 20 and a factor of 0.5 give ux =
            // 20 and vy = 10, a box of 40 x 20. The two factors are drawn separately, so turned
            // quads are usually skewed as well.
            float vx = -uy * Coord(0.3f, 1.5f), vy = ux * Coord(0.3f, 1.5f);
            SDL_Color col = Colour();
            SDL_Vertex v[4] = {
                {{cx - ux + vx, cy - uy + vy}, col, {0, 0}},
                {{cx + ux + vx, cy + uy + vy}, c.uniform ? col : Colour(), {1, 0}},
                {{cx + ux - vx, cy + uy - vy}, c.uniform ? col : Colour(), {1, 1}},
                {{cx - ux - vx, cy - uy - vy}, c.uniform ? col : Colour(), {0, 1}},
            };
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            if (c.rotated) {
                ASSERT_EQ(SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6), 0) << SDL_GetError();
            } else {
                // SDL turns an axis-aligned pair into a scaled copy; one
                // triangle a call keeps it on the triangle rule we draw by.
                ASSERT_EQ(SDL_RenderGeometry(renderer_, tex, v, 4, idx, 3), 0) << SDL_GetError();
                ASSERT_EQ(SDL_RenderGeometry(renderer_, tex, v, 4, idx + 3, 3), 0) << SDL_GetError();
            }
            ASSERT_TRUE(DrawSoftTriangles(Target(c.clipped ? &clip : nullptr), pixels, c.blend, v, 4, idx, 6));
        }
        int x = 0, y = 0;
        // The pictures are not reset between cases, so a wrong pixel can be counted again in later
        // ones. The first failing trace is the one to look at.
        int diff = Differences(&x, &y);
        EXPECT_EQ(diff, 0) << "first at " << x << "," << y;
    }
    // The switch is not tied to the fixture and would otherwise stay off for later tests.
    SetSoftTrianglesSimd(true);
}

// Where SdlCopiesQuad says no, SDL draws the quad as its two triangles: the
// same pixels as one triangle a call. Upright quads, mirrored ones, quarter
// turns, other turns and corner colours, with and without a texture tint.
TEST_F(SoftTrianglesTest, QuadsSdlDoesNotCopyAreItsTwoTriangles) {
    std::vector<uint32_t> texels;
    auto [tex, pixels] = Texture(23, 17, texels);
    ASSERT_TRUE(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // A third picture, which takes each quad as both triangles in one call, while renderer_ takes
    // them one triangle a call. A texture belongs to the renderer that made it, hence the second
    // texture from the same texels.
    SDL_Surface* pair = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* pairRenderer = SDL_CreateSoftwareRenderer(pair);
    SDL_Texture* pairTex = nullptr;
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), 23, 17, 32, 23 * 4, SDL_PIXELFORMAT_ARGB8888);
        pairTex = SDL_CreateTextureFromSurface(pairRenderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(pairTex, SDL_BLENDMODE_BLEND);
    }
    std::memcpy(pair->pixels, sdlSurface_->pixels, static_cast<size_t>(kH) * sdlSurface_->pitch);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    int copied = 0, notCopied = 0;
    for (int q = 0; q < 400; ++q) {
        float cx = Coord(10, kW - 10), cy = Coord(10, kH - 10), hw = Coord(2, 30), hh = Coord(2, 30);
        // Corners tl, tr, br, bl of an upright box, then turned, mirrored or not.
        SDL_FPoint p[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        int kind = q % 5;
        for (auto& pt : p) {
            float px = pt.x, py = pt.y;
            if (kind == 1) px = -px;                 // mirrored
            // Maps (x, y) to (-y, x): with hw = 10 and hh = 5 the corner (10, -5) goes to (5, 10).
            if (kind == 2) std::swap(px, py), px = -px;  // a quarter turn
            if (kind == 3) {                          // any other turn
                // The angle is drawn anew for each corner, so the result is a general quad and not
                // a rigidly turned box.
                float a = Coord(0.1f, 3.0f);
                px = pt.x * std::cos(a) - pt.y * std::sin(a);
                py = pt.x * std::sin(a) + pt.y * std::cos(a);
            }
            pt = {std::floor(cx) + px, std::floor(cy) + py};
        }
        SDL_Color col = Colour();
        SDL_Vertex v[4] = {{p[0], col, {0, 0}}, {p[1], col, {1, 0}}, {p[2], col, {1, 1}}, {p[3], col, {0, 1}}};
        if (kind == 4) v[2].color = Colour();
        // A quad SDL would copy is drawn on neither surface, which leaves the final comparison to
        // the quads answered with no.
        if (SdlCopiesQuad(v)) {
            ++copied;
            continue;
        }
        ++notCopied;
        ASSERT_EQ(SDL_RenderGeometry(pairRenderer, pairTex, v, 4, idx, 6), 0);
        ASSERT_EQ(SDL_RenderGeometry(renderer_, tex, v, 4, idx, 3), 0);
        ASSERT_EQ(SDL_RenderGeometry(renderer_, tex, v, 4, idx + 3, 3), 0);
    }
    SDL_RenderFlush(pairRenderer);
    SDL_RenderFlush(renderer_);
    // The 400 quads give 80 of each kind. The two lower bounds keep a function that gives one
    // answer for everything from passing.
    EXPECT_GT(copied, 40);  // upright boxes of one colour, at least
    EXPECT_GT(notCopied, 100);
    EXPECT_EQ(std::memcmp(pair->pixels, sdlSurface_->pixels, static_cast<size_t>(kH) * sdlSurface_->pitch), 0);
    SDL_DestroyTexture(pairTex);
    SDL_DestroyRenderer(pairRenderer);
    SDL_FreeSurface(pair);
}

TEST_F(SoftTrianglesTest, WhatItCannotDrawExactlyIsLeftToSdl) {
    std::vector<uint32_t> texels;
    auto [tex, pixels] = Texture(8, 8, texels);
    const int idx[3] = {0, 1, 2};
    SDL_Color w{255, 255, 255, 255};
    SDL_Vertex outsideUv[3] = {{{1, 1}, w, {0, 0}}, {{30, 1}, w, {1.5f, 0}}, {{1, 30}, w, {0, 1}}};
    SDL_Vertex huge[3] = {{{1, 1}, w, {0, 0}}, {{90000, 1}, w, {1, 0}}, {{1, 30}, w, {0, 1}}};
    // Comparisons with NaN are false, so a range check that only looks for values too small or too
    // large would let this one through.
    SDL_Vertex nan[3] = {{{1, 1}, w, {0, 0}}, {{NAN, 1}, w, {1, 0}}, {{1, 30}, w, {0, 1}}};
    for (auto* v : {outsideUv, huge, nan})
        EXPECT_FALSE(DrawSoftTriangles(Target(nullptr), pixels, SDL_BLENDMODE_ADD, v, 3, idx, 3));
    EXPECT_FALSE(DrawSoftTriangles(Target(nullptr), pixels, SDL_BLENDMODE_MOD, huge, 3, idx, 3));
    // SDL was not asked to draw either, so both pictures must still equal the starting copy.
    EXPECT_EQ(Differences(), 0);  // nothing was drawn
}

}  // namespace
