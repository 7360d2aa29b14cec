#pragma once
#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// Answers whether the configuration tables are ready. Tables load lazily on
// first use, so the answer is true from the first start-up stage on.
class LoadTableMgr : public MessagerBase, public IMgr {
public:
    void InitMgr() override;

    bool _LoadCfgOver = false;
};
