/*
 * Tells which PoolType this class belongs to.
 */
#include "framework/effects/ZiBao.h"

PoolType ZiBao::_PoolType() const { return PoolType::ZiBao; }
