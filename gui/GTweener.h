#pragma once
#include <any>
#include <functional>
#include <memory>

#include "gui/EaseType.h"
#include "gui/TweenValue.h"

namespace gui {

class GObject;

// Which property of the target object a tween drives.
enum class TweenPropType : int {
    None = 0, X = 1, Y = 2, XY = 3, Width = 4, Height = 5, Size = 6,
    ScaleX = 7, ScaleY = 8, Scale = 9, Rotation = 10, Alpha = 11, Progress = 12,
};

// One running tween. Handles stay valid after the tween ended; Kill on an
// ended tween does nothing. A tween whose target object is disposed (or
// released) ends silently, without callbacks.
class GTweener : public std::enable_shared_from_this<GTweener> {
public:
    using Callback = std::function<void(GTweener*)>;
    using SimpleCallback = std::function<void()>;
    using Ptr = std::shared_ptr<GTweener>;

    Ptr SetDelay(float seconds);
    Ptr SetDuration(float seconds);
    Ptr SetEase(EaseType ease);
    // repeat: extra rounds (-1 without end); yoyo: every other round backwards.
    Ptr SetRepeat(int repeat, bool yoyo = false);
    Ptr SetTarget(const std::shared_ptr<GObject>& target, TweenPropType prop = TweenPropType::None);
    // Any key for kill-by-target (not an object: never ends on its own).
    Ptr SetTarget(const void* key);
    Ptr SetUserData(std::any data);
    Ptr SetPaused(bool paused);
    Ptr OnUpdate(Callback cb);
    Ptr OnStart(Callback cb);
    Ptr OnComplete(Callback cb);
    Ptr OnComplete(SimpleCallback cb);

    // Ends the tween; with complete it first jumps to the end and calls back.
    void Kill(bool complete = false);

    const TweenValue& startValue() const { return start_; }
    const TweenValue& endValue() const { return end_; }
    const TweenValue& value() const { return value_; }
    const TweenValue& deltaValue() const { return delta_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    float normalizedTime() const { return normalized_; }
    bool completed() const { return ended_; }
    bool killed() const { return ended_; }
    const std::any& userData() const { return userData_; }
    const void* target() const { return targetKey_; }
    TweenPropType propType() const { return prop_; }
    bool paused() const { return paused_; }

    // The manager's side.
    void Init(const TweenValue& start, const TweenValue& end, float duration, int dims);
    void SetShake(float amplitude) { shake_ = true; amplitude_ = amplitude; }
    // Advances by dt; false once it ended.
    bool Update(float dt);

private:
    void Apply(float ratio, bool atEnd);
    bool TargetGone() const;
    void Finish(bool callComplete);

    TweenValue start_, end_, value_, delta_;
    int dims_ = 1;
    float delay_ = 0, duration_ = 0, elapsed_ = 0, normalized_ = 0;
    EaseType ease_ = EaseType::QuadOut;
    int repeat_ = 0;
    bool yoyo_ = false;
    bool started_ = false, ended_ = false, paused_ = false;
    bool shake_ = false;
    float amplitude_ = 0;
    uint32_t shakeSeed_ = 12345;
    const void* targetKey_ = nullptr;
    std::weak_ptr<GObject> targetObj_;
    bool hasTargetObj_ = false;
    TweenPropType prop_ = TweenPropType::None;
    std::any userData_;
    Callback onUpdate_, onStart_, onComplete_;
};

using GTweenerPtr = std::shared_ptr<GTweener>;

}  // namespace gui
