/*
 * Gives the answers of a step: not started, running, finished.
 */
#pragma once
#include <cstdint>

enum class StepStatus : int32_t { BEGIN = 0, UPDATE = 1, END = 2 };
