/*
 * Keeps the first tutorial's flag inverted in the settings store: true is saved as 0, which a
 * missing entry also reads as.
 */
#include "games/dice/play/StaticTool.h"

#include "engine/SettingsStore.h"

namespace Dice {

bool StaticTool::_IsGuideB = false;

bool StaticTool::_IsGuideA() { return engine::SettingsStore::Current().GetInt("_IsGuideA", 0) == 0; }

void StaticTool::_IsGuideA(bool value) { engine::SettingsStore::Current().SetInt("_IsGuideA", value ? 0 : 1); }

}  // namespace Dice
