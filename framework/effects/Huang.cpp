/*
 * Names the pool that Huang bursts are created for.
 */
#include "framework/effects/Huang.h"

PoolType Huang::_PoolType() const { return PoolType::Huang; }
