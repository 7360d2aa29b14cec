/*
 * Names the pool that Lv bursts are created for.
 */
#include "framework/effects/Lv.h"

PoolType Lv::_PoolType() const { return PoolType::Lv; }
