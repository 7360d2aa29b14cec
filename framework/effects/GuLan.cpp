/*
 * Names the pool that GuLan bursts are created for.
 */
#include "framework/effects/GuLan.h"

PoolType GuLan::_PoolType() const { return PoolType::GuLan; }
