#pragma once
#include <string>

namespace gui {

// Toolkit-wide settings.
class UIConfig {
public:
    static std::string defaultFont;        // "DOSIS-SEMIBOLD"
    // Pixels the pointer must move before a press becomes a drag of a draggable object.
    static int clickDragSensitivity;
    // Pixels before a press inside a scroll pane becomes a scroll.
    static int touchScrollSensitivity;
    static std::string buttonSound;        // played by every button click when set
    static float buttonSoundVolumeScale;
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
};

}  // namespace gui
