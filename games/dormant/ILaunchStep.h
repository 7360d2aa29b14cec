#pragma once
#include <cstdint>

#include "games/dormant/StepStatus.h"

// A step of a drop-merge move: the game loop calls Execute with each tick
// (milliseconds) until it answers END.
class ILaunchStep {
public:
    virtual ~ILaunchStep() = default;
    virtual StepStatus Execute(int32_t tick) = 0;
};
