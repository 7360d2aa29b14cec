#pragma once
#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// Hands the analytics reports of the bus to the analytics SDK: custom events
// and level start, finish and fail. Its handlers answer nothing.
class AnalyseMgr : public MessagerBase, public IMgr {
public:
    void InitMgr() override;
};
