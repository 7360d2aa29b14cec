/*
 * Names the pool that Hong bursts are created for.
 */
#include "framework/effects/Hong.h"

PoolType Hong::_PoolType() const { return PoolType::Hong; }
