/*
 * Names the pool that Fen bursts are created for.
 */
#include "framework/effects/Fen.h"

PoolType Fen::_PoolType() const { return PoolType::Fen; }
