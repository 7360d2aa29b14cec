/*
 * Runs a single tween from its delay to its end. Update adds up time, turns it into an eased ratio
 * and hands that to Apply, which computes the value and writes it to the target object, if one is
 * set. Both Update and Kill end through Finish. Callbacks may kill the tween they belong to, so
 * ended_ is tested again after onStart_ and onUpdate_.
 */
#include "gui/GTweener.h"

#include <cmath>

#include "gui/EaseManager.h"
#include "gui/GObject.h"
#include "gui/GProgressBar.h"

namespace gui {

GTweenerPtr GTweener::SetDelay(float s) { delay_ = s; return shared_from_this(); }
GTweenerPtr GTweener::SetDuration(float s) { duration_ = s; return shared_from_this(); }
GTweenerPtr GTweener::SetEase(EaseType e) { ease_ = e; return shared_from_this(); }
GTweenerPtr GTweener::SetRepeat(int r, bool yoyo) {
    repeat_ = r;
    yoyo_ = yoyo;
    return shared_from_this();
}
GTweenerPtr GTweener::SetTarget(const std::shared_ptr<GObject>& t, TweenPropType prop) {
    targetObj_ = t;
    // Tells a tween that never had an object from one whose object has since been released; the
    // weak pointer is empty in both cases.
    hasTargetObj_ = t != nullptr;
    targetKey_ = t.get();
    prop_ = prop;
    return shared_from_this();
}
GTweenerPtr GTweener::SetTarget(const void* key) {
    targetKey_ = key;
    return shared_from_this();
}
GTweenerPtr GTweener::SetUserData(std::any d) { userData_ = std::move(d); return shared_from_this(); }
GTweenerPtr GTweener::SetPaused(bool p) { paused_ = p; return shared_from_this(); }
GTweenerPtr GTweener::OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return shared_from_this(); }
GTweenerPtr GTweener::OnStart(Callback cb) { onStart_ = std::move(cb); return shared_from_this(); }
GTweenerPtr GTweener::OnComplete(Callback cb) { onComplete_ = std::move(cb); return shared_from_this(); }
GTweenerPtr GTweener::OnComplete(SimpleCallback cb) {
    // An empty function clears the callback, because calling it through the wrapper would throw.
    if (!cb) onComplete_ = nullptr;
    else onComplete_ = [cb = std::move(cb)](GTweener*) { cb(); };
    return shared_from_this();
}

void GTweener::Init(const TweenValue& s, const TweenValue& e, float duration, int dims) {
    start_ = s;
    end_ = e;
    value_ = s;
    duration_ = duration;
    dims_ = dims;
}

bool GTweener::TargetGone() const {
    if (!hasTargetObj_) return false;
    auto t = targetObj_.lock();
    return !t || t->isDisposed();
}

void GTweener::Apply(float ratio, bool atEnd) {
    TweenValue prev = value_;
    if (shake_) {
        if (atEnd) {
            value_ = start_;
        } else {
            // Our own small generator: shakes must not consume the game's random sequence.
            shakeSeed_ = shakeSeed_ * 1103515245u + 12345u;
            // Sixteen bits of the seed become an angle between 0 and a full turn. The distance
            // from start_ shrinks with the ratio: amplitude 5 at ratio 0.5 gives an offset of
            // length 2.5.
            float a = static_cast<float>((shakeSeed_ >> 8) & 0xFFFF) / 65535.0f * 6.2831853f;
            float amp = amplitude_ * (1 - ratio);
            value_.x = start_.x + std::cos(a) * amp;
            value_.y = start_.y + std::sin(a) * amp;
        }
    } else {
        value_ = TweenValue::Lerp(start_, end_, ratio);
    }
    // The change since the previous Apply, not since the start.
    delta_.x = value_.x - prev.x;
    delta_.y = value_.y - prev.y;
    delta_.z = value_.z - prev.z;
    delta_.w = value_.w - prev.w;
    if (!hasTargetObj_ || prop_ == TweenPropType::None) return;
    auto t = targetObj_.lock();
    if (!t) return;
    switch (prop_) {
        case TweenPropType::X: t->SetX(value_.x); break;
        // Properties with a single number read x, including Y, Height and ScaleY.
        case TweenPropType::Y: t->SetY(value_.x); break;
        case TweenPropType::XY: t->SetXY(value_.x, value_.y); break;
        case TweenPropType::Width: t->SetWidth(value_.x); break;
        case TweenPropType::Height: t->SetHeight(value_.x); break;
        case TweenPropType::Size: t->SetSize(value_.x, value_.y); break;
        case TweenPropType::ScaleX: t->SetScaleX(value_.x); break;
        case TweenPropType::ScaleY: t->SetScaleY(value_.x); break;
        case TweenPropType::Scale: t->SetScale(value_.x, value_.y); break;
        case TweenPropType::Rotation: t->SetRotation(value_.x); break;
        case TweenPropType::Alpha: t->SetAlpha(value_.x); break;
        case TweenPropType::Progress:
            if (auto p = t->asProgress()) p->Update(value_.x);
            break;
        case TweenPropType::None: break;
    }
}

void GTweener::Finish(bool callComplete) {
    // Set before the callback runs, so a Kill from inside it returns at once and completion is
    // reported only once.
    ended_ = true;
    Callback cb = std::move(onComplete_);
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    onStart_ = nullptr;
    if (callComplete && cb) cb(this);
}

void GTweener::Kill(bool complete) {
    if (ended_) return;
    // Holds the tween until this call returns, even if a callback drops the other references.
    auto keep = shared_from_this();
    if (complete && !TargetGone()) {
        // A yoyo with an odd repeat count finishes on a backward round, so its end is the start
        // value: repeat 1 plays round 0 forwards and round 1 backwards. An endless repeat (-1)
        // jumps to the end value.
        bool backwards = yoyo_ && repeat_ > 0 && (repeat_ % 2 == 1);
        Apply(backwards ? 0.f : 1.f, true);
        normalized_ = 1;
        if (onUpdate_) onUpdate_(this);
        Finish(true);
    } else {
        Finish(false);
    }
}

bool GTweener::Update(float dt) {
    if (ended_) return false;
    // Tested before the pause, so a paused tween also ends when its object goes away.
    if (TargetGone()) {
        Finish(false);
        return false;
    }
    if (paused_) return true;
    auto keep = shared_from_this();
    elapsed_ += dt;
    if (elapsed_ < delay_) return true;
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_(this);
        if (ended_) return false;
    }
    float tt = elapsed_ - delay_;
    bool atEnd = false;
    float ratio;
    // Also keeps a zero duration away from the divisions below.
    if (duration_ <= 0) {
        atEnd = true;
        ratio = 1;
    } else if (repeat_ == 0) {
        if (tt >= duration_) {
            atEnd = true;
            ratio = 1;
        } else {
            ratio = EaseManager::Evaluate(ease_, tt, duration_);
        }
    } else {
        // With duration 0.1 and tt 0.25, round is 2 and in is 0.05.
        int round = static_cast<int>(std::floor(tt / duration_));
        float in = tt - static_cast<float>(round) * duration_;
        // Rounds count from 0, so repeat 1 ends once round reaches 2; it is then set back to the
        // end of round 1. A negative repeat never gets here.
        if (repeat_ > 0 && round > repeat_) {
            atEnd = true;
            round = repeat_;
            in = duration_;
        }
        bool backwards = yoyo_ && (round % 2 == 1);
        // A backward round mirrors the time, not the ratio, so it retraces the same ease curve.
        ratio = backwards ? EaseManager::Evaluate(ease_, duration_ - in, duration_) : EaseManager::Evaluate(ease_, in, duration_);
    }
    // Measured against one round, so it stays at 1 during repeats.
    normalized_ = duration_ > 0 ? std::fmin(1.f, tt / duration_) : 1.f;
    // The value is applied before onUpdate_, and the last update comes before completion.
    Apply(ratio, atEnd);
    if (onUpdate_) onUpdate_(this);
    if (ended_) return false;
    if (atEnd) {
        Finish(true);
        return false;
    }
    return true;
}

}  // namespace gui
