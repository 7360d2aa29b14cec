#pragma once
#include <memory>
#include <string>

#include "gui/GuiTypes.h"

namespace gui { class GComponent; }

// A short line of text on a rounded plate, built in code for notices that
// float over every window. The note is centred on its position, takes no
// touches and fits its text up to a width, shrinking the text beyond it.
class NotePlate {
public:
    struct Style {
        int fontSize = 34;
        float padX = 36, padY = 18;
        float maxWidth = 660;
        gui::Color fill{59, 42, 107, 242};
        gui::Color stroke{142, 124, 255, 255};
        bool shadow = false;  // a soft plate just below it
    };
    static std::shared_ptr<gui::GComponent> Make(const std::string& text, const Style& style);
};
