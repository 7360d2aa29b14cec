#pragma once
#include <cstdint>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// The player's level and the experience gathered within it.
class ExpMgr : public MessagerBase, public IMgr {
public:
    void InitMgr() override;

    int32_t _CurLv = 1;
    int32_t _CurExp = 0;

    // Experience of the levels passed plus that of the current one.
    int32_t TotalExp() const;

private:
    IMsgRst* UpLv(IMsg* msg);
};
