/*
 * Gives the states of a step group: reset, locked, unlocked.
 */
#pragma once
#include <cstdint>

enum class LaunchStatus : int32_t { Begin = 0, Update = 1, End = 2 };
