/*
 * Supplies only the pool type that tells this burst apart; playback is inherited.
 */
#include "framework/effects/Cheng.h"

PoolType Cheng::_PoolType() const { return PoolType::Cheng; }
