#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seeded source of random numbers. Integer ranges exclude the top,
// float ranges include it.
class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
private:
    static std::mt19937_64& gen();
};

}  // namespace engine
