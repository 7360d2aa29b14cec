#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/pools/PoolType.h"

// What a pooled effect does when it goes back to its pool.
enum class EffectReturn : int32_t {
    Nothing = 0,
    Detach = 1,      // off the UI root; the instance stays with the object
    Hide = 2,        // inactive where it is
    StopTrail = 3,   // particles stopped, trail cleared and not emitting
    ParkHidden = 4,  // moved far away and inactive
};

// One kind of pooled effect: its resource, its lighter variant for older
// systems, when it goes back by itself and what going back does.
struct EffectRow {
    PoolType type;
    const char* resource;
    const char* light;  // used below kFullVersion; the same path when there is none
    float returnAfter;  // seconds; 0 when its holder (or its flight) returns it
    EffectReturn onReturn;
};

// The effect kinds in one place, so the wrappers only place and play.
class EffectTable {
public:
    // Systems from this API level on draw the full effects.
    static constexpr int32_t kFullVersion = 24;

    static const std::vector<EffectRow>& Rows();
    // Null (logged) for a type that is no effect.
    static const EffectRow* Find(PoolType type);
    // The full resource from kFullVersion on; the light one before, and while
    // the platform has not told its version (-1).
    static std::string ResourceFor(const EffectRow& row, int32_t osVersion);
    // The block-clear burst of a block colour index: 100 + index, and the
    // colour-0 burst for 8 or more (and, logged, for a negative index).
    static PoolType CrashTypeForColor(int32_t colorIndex);
};
