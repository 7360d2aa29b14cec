#pragma once
#include <cstdint>

// What a pause window was closed for; read by its close hook.
enum class PauseStatus : int32_t { None = 0, Restart = 1, Home = 2 };
