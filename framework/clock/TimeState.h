#pragma once
#include <cstdint>
#include <functional>

namespace Morrowfen {

// The kind of a clock event.
enum class TimeState : uint8_t {
    InterTimer = 1,
    Index = 16,
    Float = 32,
    Share = 64,
};

// Every clock callback: an Index event gets (tick, 0), an interval timer
// (0, current time in ms), a Float or Share event (0, elapsed ms). The second
// argument is a double so that times stay exact in long sessions.
using CallBackIntFloat = std::function<void(int32_t t1, double t2)>;

}  // namespace Morrowfen
