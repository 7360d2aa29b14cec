#pragma once
#include <cstdint>

// Whatever takes the registry's tick; tick is milliseconds of clock ticks
// (a whole multiple of 16, 0 on short frames). No caller reads the result.
class ITime {
public:
    virtual ~ITime() = default;
    virtual bool OnUpdate(int32_t tick) = 0;
};
