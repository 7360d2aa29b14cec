#pragma once
#include <cstdint>

// The side a merged box comes from.
enum class DropMixDir : int32_t { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
