#pragma once
#include <cstdint>

// Where a page of scores starts, and over which period.
enum class PHB_START : int32_t { TopScores = 1, PlayerCentered = 2 };
enum class PHB_TIME_SPAN : int32_t { Daily = 1, Weekly = 2, AllTime = 3 };
