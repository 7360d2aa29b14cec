#pragma once
#include <cstdint>

// Whether a level source holds the base levels or an expansion.
enum class TableModel : int32_t { BASE = 0, EXPAND = 1 };
