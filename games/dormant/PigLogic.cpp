/*
 * Defines the shared bank position, which starts out empty.
 */
#include "games/dormant/PigLogic.h"

std::optional<Vector2> PigLogic::_PigPos;
