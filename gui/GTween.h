#pragma once
#include <memory>

#include "gui/GTweener.h"

namespace gui {

// Tweens and delayed calls, advanced by the root in step 2 of each frame
// (game seconds). Tweens made during an update start on the next frame.
class GTween {
public:
    static GTweenerPtr To(float start, float end, float duration);
    static GTweenerPtr To(Vec2 start, Vec2 end, float duration);
    static GTweenerPtr To(Vec3 start, Vec3 end, float duration);
    static GTweenerPtr To(Color start, Color end, float duration);
    // A call after `delay` seconds: OnComplete on the result; Kill cancels it.
    static GTweenerPtr DelayedCall(float delay);
    // Shakes around start with a shrinking amplitude, ending at start.
    static GTweenerPtr Shake(Vec2 start, float amplitude, float duration);

    static bool IsTweening(const void* target, TweenPropType prop = TweenPropType::None);
    static bool IsTweening(const std::shared_ptr<GObject>& t, TweenPropType prop = TweenPropType::None) {
        return IsTweening(static_cast<const void*>(t.get()), prop);
    }
    // Ends every tween of the target; with complete they jump to their end and call back.
    static void Kill(const void* target, bool complete = false, TweenPropType prop = TweenPropType::None);
    static void Kill(const std::shared_ptr<GObject>& t, bool complete = false, TweenPropType prop = TweenPropType::None) {
        Kill(static_cast<const void*>(t.get()), complete, prop);
    }
    static GTweenerPtr GetTween(const void* target, TweenPropType prop = TweenPropType::None);

    static void Update(float dt);
    // Drops every tween without callbacks (the root going away).
    static void Clear();
    static int activeCount();

private:
    static GTweenerPtr Make(const TweenValue& s, const TweenValue& e, float duration, int dims);
};

}  // namespace gui
