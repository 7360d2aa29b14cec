#pragma once
#include <cstdint>
#include <vector>

namespace gui {
class GObject;
}

// Static helpers shared by several subsystems.
class CommonUtils {
public:
    // (value >> offset) & (2^num - 1), arithmetic shift, offset and num taken
    // modulo 32 (so a num of 32 masks everything away).
    static int32_t Bitwise(int32_t value, int32_t offset, int32_t num);

    // A random order of 0 .. num - 1 drawn with the engine's random source.
    // Each call returns its own list, so callers may keep it.
    static std::vector<int32_t> RandomNum(int32_t num);

    // Puts a UI object and its whole tree on a render layer: every
    // descendant depth first (each child, then its own descendants, in child
    // order), the object itself last. Null does nothing.
    static void SetLayer(gui::GObject* obj, int32_t layer);
};
