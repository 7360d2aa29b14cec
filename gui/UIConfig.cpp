/*
 * Defines the toolkit-wide settings with their start values; they can be changed at run time.
 */
#include "gui/UIConfig.h"

namespace gui {

std::string UIConfig::defaultFont = "DOSIS-SEMIBOLD";
int UIConfig::clickDragSensitivity = 2;
int UIConfig::touchScrollSensitivity = 20;
std::string UIConfig::buttonSound;
float UIConfig::buttonSoundVolumeScale = 1;

}  // namespace gui
