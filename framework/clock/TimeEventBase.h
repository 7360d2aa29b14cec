#pragma once
#include <memory>

#include "framework/clock/TimeState.h"

namespace Morrowfen {

class TimeEvent;

// A node of a clock chain. Nodes are shared: the chain and whoever keeps a
// timer to stop it later both hold it, so unlinking never leaves a holder
// with a dangling node.
class TimeEventBase {
public:
    virtual ~TimeEventBase() = default;

    TimeState Type = TimeState::InterTimer;
    CallBackIntFloat Back;             // may be empty
    std::shared_ptr<TimeEvent> Next;   // the next node of the same chain
};

}  // namespace Morrowfen
