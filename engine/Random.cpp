#include "engine/Random.h"

namespace engine {

namespace {
uint64_t gSeed = 12345;
}

std::mt19937_64& Random::gen() {
    static std::mt19937_64 g(gSeed);
    return g;
}

void Random::InitState(uint64_t seed) {
    gSeed = seed;
    gen().seed(seed);
}

uint64_t Random::Seed() { return gSeed; }

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Unbiased draw over the span, which may exceed INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    std::uniform_int_distribution<uint64_t> d(0, span - 1);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(d(gen())));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // 24 bits give every float step of [0,1] including both ends.
    uint64_t bits = gen()() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
