/*
 * Draws the same copies twice, through SDL's software renderer and through BlitSoft, and counts
 * the pixels that differ. Pair holds the two surfaces: Same makes them equal, the test draws on
 * both, and Differences flushes SDL and compares. One test sweeps the channel values untinted, one
 * throws seeded random rectangles, tints and clips at both, and one checks the refusals. The first
 * two run with the eight-pixel loop on, then off, and switch it on again at the end because the
 * setting outlives a test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/SoftBlit.h"

using namespace engine;

namespace {

// SDL's software renderer copies a texture onto one surface, BlitSoft onto a
// copy of it; the two must agree everywhere.
struct Pair {
    SDL_Surface* sdl = nullptr;
    SDL_Surface* ours = nullptr;
    SDL_Renderer* r = nullptr;
    Pair(int w, int h) {
        sdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(sdl);
    }
    ~Pair() {
        // The renderer draws into `sdl`, so it goes before that surface does.
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
    uint32_t* sdlPx() { return static_cast<uint32_t*>(sdl->pixels); }
    uint32_t* ourPx() { return static_cast<uint32_t*>(ours->pixels); }
    // Copies whole rows by pitch, which works because both surfaces share one size and format.
    // Call it after filling `sdl` and before drawing, so that both blends start from the same
    // destination.
    void Same() { std::memcpy(ours->pixels, sdl->pixels, static_cast<size_t>(sdl->h) * sdl->pitch); }
    SoftwareTarget Target(const SDL_Rect* clip) {
        // The stride is in pixels but SDL's pitch in bytes: a row of 97 pixels has a pitch of 388
        // and a stride of 97.
        return {ourPx(), ours->pitch / 4, ours->w, ours->h, clip ? *clip : SDL_Rect{0, 0, ours->w, ours->h}};
    }
    int Differences() {
        // SDL may still hold the copies in its queue; without the flush the loop would compare
        // pixels not yet drawn.
        SDL_RenderFlush(r);
        int n = 0;
        for (int i = 0; i < sdl->w * sdl->h; ++i) n += sdlPx()[i] != ourPx()[i];
        return n;
    }
};

SDL_Texture* MakeTexture(SDL_Renderer* r, std::vector<uint32_t>& px, int w, int h) {
    // The surface borrows `px` without copying it and the texture takes its own copy, so the
    // surface can be freed at once. BlitSoft reads the same texels straight from `px`.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Every texel alpha with every pair of source and destination channel values
// (each channel of a pixel carrying a different pair), untinted.
TEST(SoftBlit, UntintedMatchesSdlForEveryAlphaAndChannelValue) {
    for (bool simd : {true, false}) {
        SCOPED_TRACE(simd ? "eight at a time" : "portable loop");
        SetSoftBlitSimd(simd);
        Pair p(256, 256);
        std::vector<uint32_t> texels(256 * 256);
        int bad = 0;
        for (uint32_t a = 0; a < 256; ++a) {
            for (uint32_t y = 0; y < 256; ++y)
                for (uint32_t x = 0; x < 256; ++x) {
                    // x picks the source values and y the destination's, each through a one-to-one
                    // mapping, so the 65536 pixels hold every pair in each colour channel. At x =
                    // 1, y = 2 red blends 1 over 2, green 254 over 167 and blue 91 over 253.
                    texels[y * 256 + x] = (a << 24) | (x << 16) | ((255 - x) << 8) | (x ^ 0x5a);
                    // Filled anew for each alpha, since the previous round's blend overwrote it.
                    p.sdlPx()[y * 256 + x] = (y << 24) | (y << 16) | ((y ^ 0xa5) << 8) | (255 - y);
                }
            p.Same();
            SDL_Texture* t = MakeTexture(p.r, texels, 256, 256);
            SDL_RenderCopy(p.r, t, nullptr, nullptr);
            ASSERT_TRUE(BlitSoft(p.Target(nullptr), {texels.data(), 256, 256}, {0, 0, 256, 256}, 0, 0,
                                 {255, 255, 255, 255}, SDL_BLENDMODE_BLEND));
            bad += p.Differences();
            SDL_DestroyTexture(t);
        }
        EXPECT_EQ(bad, 0);
    }
    SetSoftBlitSimd(true);
}

// Tints, parts of a texture, odd offsets partly off the picture and clips.
TEST(SoftBlit, TintedPartsAndClipsMatchSdl) {
    std::mt19937 rng(5);
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 255, 255, 255}, {10, 20, 30, 255},
                               {0, 0, 0, 0},         {255, 255, 255, 1},   {123, 45, 67, 89},   {255, 255, 254, 255}};
    for (bool simd : {true, false}) {
        SetSoftBlitSimd(simd);
        // 97 is 12 * 8 + 1, so even a full row does not divide into eights.
        Pair p(97, 61);
        std::vector<uint32_t> texels(45 * 37);
        for (auto& t : texels) {
            t = rng();
            if (rng() % 4 == 0) t |= 0xff000000;
            // Comes after the opaque case and wins over it: about a fifth of the texels end up
            // clear, a fifth opaque and the rest mostly in between.
            if (rng() % 5 == 0) t &= 0x00ffffff;
        }
        for (int i = 0; i < 97 * 61; ++i) p.sdlPx()[i] = rng();
        p.Same();
        SDL_Texture* t = MakeTexture(p.r, texels, 45, 37);
        for (int k = 0; k < 60; ++k) {
            SDL_Color tint = tints[k % 8];
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t, tint.a);
            // Stays inside the 45 by 37 texture, as BlitSoft requires: at most 19 + 25 = 44 across
            // and 19 + 17 = 36 down.
            SDL_Rect s{static_cast<int>(rng() % 20), static_cast<int>(rng() % 20), 1 + static_cast<int>(rng() % 25),
                       1 + static_cast<int>(rng() % 17)};
            SDL_Rect d{static_cast<int>(rng() % 130) - 30, static_cast<int>(rng() % 90) - 20, s.w, s.h};
            SDL_Rect clip{static_cast<int>(rng() % 40), static_cast<int>(rng() % 30), 10 + static_cast<int>(rng() % 60),
                          5 + static_cast<int>(rng() % 40)};
            // Every third draw is clipped while the tints repeat every eighth, so within 24 draws
            // each tint is met both with and without a clip.
            bool clipped = k % 3 == 0;
            SDL_RenderSetClipRect(p.r, clipped ? &clip : nullptr);
            SDL_RenderCopy(p.r, t, &s, &d);
            ASSERT_TRUE(BlitSoft(p.Target(clipped ? &clip : nullptr), {texels.data(), 45, 37}, s, d.x, d.y, tint,
                                 SDL_BLENDMODE_BLEND));
        }
        // Compared once after all sixty draws, which pile up on both surfaces, so later blends
        // also read what earlier ones left.
        EXPECT_EQ(p.Differences(), 0) << (simd ? "eight at a time" : "portable loop");
        SDL_DestroyTexture(t);
    }
    SetSoftBlitSimd(true);
}

TEST(SoftBlit, LeavesToSdlWhatItDoesNotDraw) {
    std::vector<uint32_t> texels(16, 0x80ffffffu);
    Pair p(8, 8);
    EXPECT_FALSE(BlitSoft(p.Target(nullptr), {texels.data(), 4, 4}, {0, 0, 4, 4}, 0, 0, {255, 255, 255, 255},
                          SDL_BLENDMODE_ADD));
    // The rectangle starts at 2 and is 4 wide, so it ends at 6, beyond the texture's 4.
    EXPECT_FALSE(BlitSoft(p.Target(nullptr), {texels.data(), 4, 4}, {2, 2, 4, 4}, 0, 0, {255, 255, 255, 255},
                          SDL_BLENDMODE_BLEND));
}

}  // namespace
