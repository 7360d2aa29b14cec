#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"

namespace gui {
class GComponent;
class Transition;
}  // namespace gui

namespace ELS_1010_TOOLS {

// The praise after a placement that clears two or more lines: the window
// shakes and "good" plays the matching word.
class Shake {
public:
    explicit Shake(const std::shared_ptr<gui::GComponent>& wnd);

    std::shared_ptr<gui::GComponent> _Wnd;
    std::shared_ptr<gui::GComponent> _Good;
    Vector2 _GoodXY;

    void PlayEffect(int32_t lines);
};

}  // namespace ELS_1010_TOOLS
