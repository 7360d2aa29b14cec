/*
 * Plays key-frame animations on a component and its children. Play rewinds the items, enters the
 * transition in a shared list of weak pointers and applies time 0; UpdateAll then advances the
 * listed ones. Update sets or tweens the items whose time has come, and starts another round or
 * calls Finish once all are done and nested transitions have stopped. Finish is the common end of
 * natural completion and Stop, and clears the state before calling back.
 */
#include "gui/Transition.h"

#include <algorithm>

#include "gui/EaseManager.h"
#include "gui/GComponent.h"

namespace gui {

namespace {
std::vector<std::weak_ptr<Transition>>& active() {
    static std::vector<std::weak_ptr<Transition>> list;
    return list;
}
}  // namespace

// Takes the latest end of the items, not their sum. A nested transition lasting 2 s and started at
// 1 s gives 3. Rounds and delay are not counted.
float Transition::totalDuration() const {
    float t = 0;
    for (auto& it : items) {
        float end = it.time + it.duration;
        if (it.type == TransitionActionType::Transition) {
            if (auto* o = Resolve(it))
                if (auto* c = dynamic_cast<GComponent*>(o))
                    if (auto n = c->GetTransition(it.nested)) end = it.time + n->totalDuration();
        }
        t = std::max(t, end);
    }
    return t;
}

// An empty target means the owner; null means detached or no such child. The lookup is repeated at
// each use, so children may come and go between frames.
GObject* Transition::Resolve(const TransitionItem& it) const {
    if (!owner_) return nullptr;
    if (it.target.empty()) return owner_;
    auto c = owner_->GetChildByPath(it.target);
    return c.get();
}

TweenValue Transition::Current(GObject* o, TransitionActionType t) const {
    switch (t) {
        case TransitionActionType::XY: return TweenValue(o->xy());
        case TransitionActionType::Size: return TweenValue(o->size());
        case TransitionActionType::Scale: return TweenValue(o->scale());
        case TransitionActionType::Alpha: return TweenValue(o->alpha());
        case TransitionActionType::Rotation: return TweenValue(o->rotation());
        case TransitionActionType::Color: return TweenValue(o->color());
        default: return {};
    }
}

void Transition::ApplyValue(GObject* o, TransitionItem& it, const TweenValue& v) {
    switch (it.type) {
        case TransitionActionType::XY: o->SetXY(v.x, v.y); break;
        case TransitionActionType::Size: o->SetSize(v.x, v.y); break;
        case TransitionActionType::Scale: o->SetScale(v.x, v.y); break;
        case TransitionActionType::Alpha: o->SetAlpha(v.x); break;
        case TransitionActionType::Rotation: o->SetRotation(v.x); break;
        case TransitionActionType::Color: o->SetColor(v.color()); break;
        case TransitionActionType::Visible: o->SetVisible(it.visible); break;
        case TransitionActionType::Transition: break;
    }
}

void Transition::Play(Callback cb) { Play(1, 0, std::move(cb)); }

void Transition::Play(int times, float delay, Callback cb) {
    if (!owner_ || owner_->isDisposed()) return;
    // Playing again starts over; the earlier play's callback is dropped.
    playing_ = true;
    // 0 counts as one round; a negative value makes Update restart without end.
    times_ = times == 0 ? 1 : times;
    delay_ = delay;
    onComplete_ = std::move(cb);
    Restart();
    auto self = shared_from_this();
    auto& list = active();
    bool listed = false;
    for (auto& w : list)
        if (w.lock() == self) listed = true;
    // A transition that ended earlier in this frame can still be listed; a second entry would
    // advance it twice per frame.
    if (!listed) list.push_back(self);
    // Key frames at time 0 take effect at once.
    Update(0);
}

void Transition::Restart() {
    // Negative time is the wait: a delay of 0.5 starts at -0.5, and Update applies nothing until 0
    // is reached.
    elapsed_ = -delay_;
    for (auto& it : items) {
        it.started = false;
        it.done = false;
    }
}

void Transition::Update(float dt) {
    if (!playing_) return;
    if (!owner_ || owner_->isDisposed()) {
        // The owner went away: end silently.
        playing_ = false;
        onComplete_ = nullptr;
        return;
    }
    // A listener or callback may drop the last other reference; this one keeps the object alive
    // until the call returns.
    auto keep = shared_from_this();
    elapsed_ += dt;
    if (elapsed_ < 0) return;
    bool allDone = true;
    for (size_t i = 0; i < items.size(); ++i) {
        TransitionItem& it = items[i];
        if (it.done) continue;
        if (elapsed_ < it.time) {
            allDone = false;
            continue;
        }
        GObject* o = Resolve(it);
        if (!o) {
            it.done = true;
            continue;
        }
        if (it.type == TransitionActionType::Transition) {
            // Marked done before Play, so it starts once per round; the check against this keeps a
            // transition from restarting itself.
            it.done = true;
            if (auto* c = dynamic_cast<GComponent*>(o))
                if (auto n = c->GetTransition(it.nested); n && n.get() != this) n->Play();
            continue;
        }
        if (it.type == TransitionActionType::Visible || it.duration <= 0) {
            ApplyValue(o, it, it.to);
            it.done = true;
            continue;
        }
        if (!it.started) {
            it.started = true;
            // Read once at the start, since later reads would see values the tween itself has set.
            it.resolvedFrom = it.hasFrom ? it.from : Current(o, it.type);
        }
        float t = elapsed_ - it.time;
        float r = EaseManager::Evaluate(it.ease, t, it.duration);
        ApplyValue(o, it, TweenValue::Lerp(it.resolvedFrom, it.to, r));
        if (t >= it.duration) it.done = true;
        else allDone = false;
        if (!playing_) return;   // a setter's listener stopped us
    }
    if (!allDone) return;
    // Nested transitions count towards the end.
    for (auto& it : items) {
        if (it.type != TransitionActionType::Transition) continue;
        if (auto* c = dynamic_cast<GComponent*>(Resolve(it)))
            if (auto n = c->GetTransition(it.nested); n && n.get() != this && n->playing()) return;
    }
    if (times_ > 1 || times_ < 0) {
        if (times_ > 1) --times_;
        Restart();
        // Later rounds skip the delay that Restart has just put back.
        elapsed_ = 0;
        return;
    }
    Finish(false, true);
}

void Transition::Finish(bool setToComplete, bool call) {
    if (setToComplete && owner_ && !owner_->isDisposed()) {
        for (auto& it : items) {
            // Items already done keep their values; the rest are applied in list order, so the
            // later one wins on a shared property.
            if (it.done) continue;
            it.done = true;
            GObject* o = Resolve(it);
            if (!o) continue;
            if (it.type == TransitionActionType::Transition) {
                if (auto* c = dynamic_cast<GComponent*>(o))
                    if (auto n = c->GetTransition(it.nested); n && n.get() != this) {
                        // Stop returns at once on an idle transition, so it is played first and
                        // then jumped to its end.
                        if (!n->playing()) n->Play();
                        n->Stop(true, false);
                    }
                continue;
            }
            ApplyValue(o, it, it.to);
        }
    }
    playing_ = false;
    // Taken out before the call, so the callback can Play again without its new callback being
    // wiped.
    Callback cb = std::move(onComplete_);
    onComplete_ = nullptr;
    if (call && cb) cb();
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    auto keep = shared_from_this();
    Finish(setToComplete, processCallback);
}

void Transition::UpdateAll(float dt) {
    auto& list = active();
    // Transitions first listed during the loop wait for the next frame. Indexing, unlike
    // iterators, survives a push_back that reallocates.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        auto t = list[i].lock();
        if (t && t->playing_) t->Update(dt);
    }
    std::erase_if(list, [](const std::weak_ptr<Transition>& w) {
        auto t = w.lock();
        return !t || !t->playing_;
    });
}

void Transition::StopAll() {
    // Playback ends where it stands: no end values are set and no callbacks run.
    auto list = std::move(active());
    active().clear();
    for (auto& w : list)
        if (auto t = w.lock()) {
            t->playing_ = false;
            t->onComplete_ = nullptr;
        }
}

}  // namespace gui
