#pragma once
#include "framework/bus/MsgID.h"

// A message record on the bus. Records are pooled (they also implement IPool);
// the bus gives each back to its pool when its send ends.
class IMsg {
public:
    virtual ~IMsg() = default;
    virtual MsgID _ID() const = 0;
};
