#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"

namespace gui { class GObject; }

// Step-by-step flights of a UI object along a point list.
class UIBeizer {
public:
    // Tweens go to points[index] in sp seconds (linear), then on to the next
    // point; after the last one calls cb. A flight that cannot go on (the
    // object is gone, a step fails) is logged and still calls cb.
    static void FlySigle(const std::shared_ptr<gui::GObject>& go, const std::vector<Vector2>& points, int32_t index,
                         const MsgCallback& cb, float sp);

private:
    static void Step(const std::weak_ptr<gui::GObject>& go, const std::shared_ptr<const std::vector<Vector2>>& points,
                     int32_t index, const MsgCallback& cb, float sp);
};
