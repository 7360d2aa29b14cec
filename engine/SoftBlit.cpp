/*
 * Draws an unscaled rectangle of a texture into a software target with alpha blending, clipped to
 * the target and its clip rectangle. BlitSoft checks and clips, then works row by row, with AVX2
 * where the build and the processor have it and one pixel at a time otherwise. A white, opaque
 * tint takes the untinted formula. The eight-pixel and one-pixel forms have to agree, since a
 * single row can mix both.
 */
#include "engine/SoftBlit.h"

#include <algorithm>
#include <cstdint>

#include "engine/SoftPixels.h"

namespace engine {

namespace {

using namespace soft;

bool gSimd = true;

// Untinted: in 1/256ths, the texel itself where it is opaque.
inline uint32_t Plain(uint32_t s, uint32_t d) {
    // Both shifts round down, so the weights never quite reach one: an opaque 255 would come out
    // as 254 without the early returns. With a = 128, 200 over 100 gives 100 + 49 = 149.
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t inv = 255 - a;
    uint32_t r = (((s >> 16) & 255) * a >> 8) + (((d >> 16) & 255) * inv >> 8);
    uint32_t g = (((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * inv >> 8);
    uint32_t b = ((s & 255) * a >> 8) + ((d & 255) * inv >> 8);
    uint32_t al = (a * 255 >> 8) + ((d >> 24) * inv >> 8);
    return (al << 24) | (r << 16) | (g << 8) | b;
}

#ifdef PP_SOFT_X86

// Eight pixels of Plain.
__attribute__((target("avx2"))) inline __m256i Plain8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k255 = _mm256_set1_epi16(255);
    // The source's own alpha lane is weighed by 255, its colours by alpha.
    const __m256i alphaLane = _mm256_set1_epi64x(static_cast<int64_t>(0x00ff000000000000ull));
    __m256i out[2];
    for (int half = 0; half < 2; ++half) {
        __m256i s16 = half == 0 ? _mm256_unpacklo_epi8(s, zero) : _mm256_unpackhi_epi8(s, zero);
        __m256i d16 = half == 0 ? _mm256_unpacklo_epi8(d, zero) : _mm256_unpackhi_epi8(d, zero);
        __m256i a16 = AlphaEverywhere(s16);
        // 0x88 picks 16-bit lanes 3 and 7 of each half, the alpha lanes. Products reach 65025 at
        // most and so fit 16 unsigned bits.
        __m256i sw = _mm256_blend_epi16(a16, alphaLane, 0x88);
        __m256i inv = _mm256_sub_epi16(k255, a16);
        out[half] = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, sw), 8),
                                     _mm256_srli_epi16(_mm256_mullo_epi16(d16, inv), 8));
    }
    __m256i r = _mm256_packus_epi16(out[0], out[1]);
    __m256i a = _mm256_srli_epi32(s, 24);
    __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
    __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255));
    r = _mm256_blendv_epi8(r, d, clear);
    return _mm256_blendv_epi8(r, s, opaque);
}

__attribute__((target("avx2"))) void RowAvx2(uint32_t* dp, const uint32_t* sp, int n, bool plain, SDL_Color t) {
    const __m256i mod = TintLanes(t.r, t.g, t.b, t.a);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sp + i));
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp + i));
        __m256i r = plain ? Plain8(s, d) : Tinted8(s, d, mod, false);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp + i), r);
    }
    // Of 19 pixels, 16 go through the loop above and 3 through here.
    for (; i < n; ++i) dp[i] = plain ? Plain(sp[i], dp[i]) : Tinted(sp[i], dp[i], t.r, t.g, t.b, t.a, false);
}

#endif

}  // namespace

void SetSoftBlitSimd(bool on) { gSimd = on; }

// False means nothing was drawn because the request is one this code does not handle; a rectangle
// clipped away entirely returns true.
bool BlitSoft(const SoftwareTarget& target, const TexturePixels& tex, const SDL_Rect& s, int dx, int dy,
              SDL_Color tint, SDL_BlendMode blend) {
    if (blend != SDL_BLENDMODE_BLEND || !target.pixels || !tex.px) return false;
    if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > tex.w || s.y + s.h > tex.h) return false;
    SDL_Rect d{dx, dy, s.w, s.h};
    SDL_Rect whole{0, 0, target.w, target.h};
    if (!SDL_IntersectRect(&d, &whole, &d) || !SDL_IntersectRect(&d, &target.clip, &d)) return true;
    // What clipping cut off at the left and top is skipped in the texture too: s.x = 10 and dx =
    // -3, clipped at 0, give sx = 13.
    const int sx = s.x + (d.x - dx), sy = s.y + (d.y - dy);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
#ifdef PP_SOFT_X86
    const bool simd = gSimd && HasAvx2();
#endif
    for (int y = 0; y < d.h; ++y) {
        uint32_t* dp = target.pixels + static_cast<size_t>(d.y + y) * target.stride + d.x;
        const uint32_t* sp = tex.px + static_cast<size_t>(sy + y) * tex.w + sx;
#ifdef PP_SOFT_X86
        if (simd) {
            RowAvx2(dp, sp, d.w, plain, tint);
            continue;
        }
#endif
        if (plain) {
            for (int x = 0; x < d.w; ++x) dp[x] = Plain(sp[x], dp[x]);
        } else {
            for (int x = 0; x < d.w; ++x) dp[x] = Tinted(sp[x], dp[x], tint.r, tint.g, tint.b, tint.a, false);
        }
    }
    return true;
}

}  // namespace engine
