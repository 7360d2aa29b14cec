/*
 * Names the pool that Lan bursts are created for.
 */
#include "framework/effects/Lan.h"

PoolType Lan::_PoolType() const { return PoolType::Lan; }
