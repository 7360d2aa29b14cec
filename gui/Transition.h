#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/EaseType.h"
#include "gui/TweenValue.h"

namespace gui {

class GComponent;
class GObject;

enum class TransitionActionType : int {
    XY = 0, Size = 1, Scale = 2, Alpha = 3, Rotation = 4, Visible = 5, Color = 6, Transition = 7,
};

// One key frame of a transition: at `time` (seconds) either sets a value
// (duration 0) or tweens from `from` (or the current value) to `to`.
struct TransitionItem {
    float time = 0;
    float duration = 0;
    std::string target;            // child name ("" or missing: the owner itself); "a.b" for deeper children
    TransitionActionType type = TransitionActionType::XY;
    TweenValue from, to;           // tween; `to` is also the value of a set
    bool hasFrom = false;
    bool visible = true;           // Visible
    std::string nested;            // Transition: the name of the target's transition
    EaseType ease = EaseType::QuadOut;
    // Runtime
    bool started = false, done = false;
    TweenValue resolvedFrom;
};

// A named animation authored in a package: key frames of position, size,
// scale, alpha, rotation, visibility, colour and nested transitions.
class Transition : public std::enable_shared_from_this<Transition> {
public:
    using Callback = std::function<void()>;
    Transition(GComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::vector<TransitionItem> items;
    bool autoPlay = false;

    void Play(Callback onComplete = nullptr);
    // times: rounds (-1 without end); delay in seconds.
    void Play(int times, float delay, Callback onComplete = nullptr);
    // setToComplete jumps every key frame to its end; processCallback then calls back.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool playing() const { return playing_; }
    float totalDuration() const;
    GComponent* owner() const { return owner_; }
    void Detach() { owner_ = nullptr; }

    // Advances by dt (the root calls UpdateAll once per frame).
    void Update(float dt);
    static void UpdateAll(float dt);
    static void StopAll();

private:
    GObject* Resolve(const TransitionItem& it) const;
    TweenValue Current(GObject* o, TransitionActionType t) const;
    void ApplyValue(GObject* o, TransitionItem& it, const TweenValue& v);
    void Finish(bool setToComplete, bool call);
    void Restart();
    GComponent* owner_;
    std::string name_;
    bool playing_ = false;
    float elapsed_ = 0;
    float delay_ = 0;
    int times_ = 1;
    Callback onComplete_;
};

}  // namespace gui
