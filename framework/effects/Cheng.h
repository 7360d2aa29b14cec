#pragma once
#include "framework/effects/CrashBox.h"

// The block-clear burst of one block colour.
class Cheng : public CrashBox {
public:
    PoolType _PoolType() const override;
};
