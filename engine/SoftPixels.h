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

#ifdef PP_SOFT_X86
// Div255 in each 16-bit lane.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
// Each pixel's alpha (its fourth 16-bit lane) in all four of its lanes.
__attribute__((target("avx2"))) inline __m256i AlphaEverywhere(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xff), 0xff);
}
inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace engine::soft
