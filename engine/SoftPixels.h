#pragma once
// Whole-number pixel sums shared by our exact drawing loops (SoftBlit,
// SoftTriangles), each the very sum SDL's software blitters make.
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PP_SOFT_X86 1
#endif

namespace engine::soft {

// x / 255 for 0 <= x <= 65535, exactly.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// A texel tinted (colour, then alpha, each in 1/255ths) and its colour
// taken times its alpha, then blended over d, or added to d (whose alpha
// then stays): the sums of SDL's general blitter and of its triangles.
inline uint32_t Tinted(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma, bool add) {
    uint32_t A = Div255((s >> 24) * ma);
    uint32_t R = Div255(Div255(((s >> 16) & 255) * mr) * A);
    uint32_t G = Div255(Div255(((s >> 8) & 255) * mg) * A);
    uint32_t B = Div255(Div255((s & 255) * mb) * A);
    uint32_t dA = d >> 24, dR = (d >> 16) & 255, dG = (d >> 8) & 255, dB = d & 255;
    if (add) {
        dR = R + dR > 255 ? 255 : R + dR;
        dG = G + dG > 255 ? 255 : G + dG;
        dB = B + dB > 255 ? 255 : B + dB;
    } else {
        uint32_t inv = 255 - A;
        dR = R + Div255(inv * dR);
        dG = G + Div255(inv * dG);
        dB = B + Div255(inv * dB);
        dA = A + Div255(inv * dA);
    }
    return (dA << 24) | (dR << 16) | (dG << 8) | dB;
}

#ifdef PP_SOFT_X86
// Div255 in each 16-bit lane.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
// Each pixel's alpha (its fourth 16-bit lane) in all four of its lanes.
__attribute__((target("avx2"))) inline __m256i AlphaEverywhere(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xff), 0xff);
}
// Eight pixels of Tinted; `mod` holds the tint per pixel as B, G, R, A in
// 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Tinted8(__m256i s, __m256i d, __m256i mod, bool add) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k255 = _mm256_set1_epi16(255);
    __m256i out[2];
    for (int half = 0; half < 2; ++half) {
        __m256i s16 = half == 0 ? _mm256_unpacklo_epi8(s, zero) : _mm256_unpackhi_epi8(s, zero);
        s16 = Div255x16(_mm256_mullo_epi16(s16, mod));
        __m256i a16 = AlphaEverywhere(s16);
        // Colour times alpha; the alpha lane keeps the alpha itself.
        __m256i pre = _mm256_blend_epi16(Div255x16(_mm256_mullo_epi16(s16, a16)), a16, 0x88);
        if (add) {
            out[half] = pre;
        } else {
            __m256i d16 = half == 0 ? _mm256_unpacklo_epi8(d, zero) : _mm256_unpackhi_epi8(d, zero);
            out[half] = _mm256_add_epi16(pre, Div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(k255, a16))));
        }
    }
    __m256i r = _mm256_packus_epi16(out[0], out[1]);
    if (add) r = _mm256_adds_epu8(d, _mm256_and_si256(r, _mm256_set1_epi32(0x00ffffff)));
    return r;
}

// A tint as Tinted8 takes it.
__attribute__((target("avx2"))) inline __m256i TintLanes(uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    return _mm256_set1_epi64x(
        static_cast<int64_t>((uint64_t{ma} << 48) | (uint64_t{mr} << 32) | (uint64_t{mg} << 16) | mb));
}

inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace engine::soft
