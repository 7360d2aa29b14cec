/*
 * Keeps one list of running tweens, shared by every caller, and steps it once per Update. Factory
 * calls add to the list, and its shared pointers keep a tween alive even if the caller drops the
 * handle. Killing only marks a tween as ended; the entry stays until the next Update erases it, so
 * the lookups skip completed ones.
 */
#include "gui/GTween.h"

#include <vector>

#include "gui/GObject.h"

namespace gui {

namespace {
std::vector<GTweenerPtr>& active() {
    static std::vector<GTweenerPtr> list;
    return list;
}
}  // namespace

GTweenerPtr GTween::Make(const TweenValue& s, const TweenValue& e, float duration, int dims) {
    auto t = std::make_shared<GTweener>();
    t->Init(s, e, duration, dims);
    active().push_back(t);
    return t;
}

GTweenerPtr GTween::To(float s, float e, float d) { return Make(s, e, d, 1); }
GTweenerPtr GTween::To(Vec2 s, Vec2 e, float d) { return Make(s, e, d, 2); }
GTweenerPtr GTween::To(Vec3 s, Vec3 e, float d) { return Make(s, e, d, 3); }
GTweenerPtr GTween::To(Color s, Color e, float d) { return Make(s, e, d, 4); }
GTweenerPtr GTween::DelayedCall(float delay) { return Make(0.f, 0.f, 0, 0)->SetDelay(delay); }

GTweenerPtr GTween::Shake(Vec2 start, float amplitude, float duration) {
    auto t = Make(start, start, duration, 2);
    t->SetShake(amplitude);
    return t;
}

bool GTween::IsTweening(const void* target, TweenPropType prop) {
    // Tweens without a target have a null key, so a null argument would otherwise match them.
    if (!target) return false;
    for (auto& t : active())
        if (!t->completed() && t->target() == target && (prop == TweenPropType::None || t->propType() == prop)) return true;
    return false;
}

void GTween::Kill(const void* target, bool complete, TweenPropType prop) {
    if (!target) return;
    // By index: completion callbacks may start new tweens.
    auto& list = active();
    for (size_t i = 0; i < list.size(); ++i) {
        // The copied pointer stays valid if a callback grows the list and moves its storage.
        auto t = list[i];
        if (!t->completed() && t->target() == target && (prop == TweenPropType::None || t->propType() == prop))
            t->Kill(complete);
    }
}

GTweenerPtr GTween::GetTween(const void* target, TweenPropType prop) {
    for (auto& t : active())
        if (!t->completed() && t->target() == target && (prop == TweenPropType::None || t->propType() == prop)) return t;
    return nullptr;
}

void GTween::Update(float dt) {
    auto& list = active();
    // With three tweens, one added by a callback lands at index 3 and waits for the next call. The
    // second bound covers a callback that empties the list.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        auto t = list[i];
        t->Update(dt);
    }
    std::erase_if(list, [](const GTweenerPtr& t) { return t->completed(); });
}

void GTween::Clear() {
    // Moving the list out first leaves the shared one empty while the tweens are ended.
    auto list = std::move(active());
    active().clear();
    for (auto& t : list) t->Kill(false);
}

int GTween::activeCount() {
    int n = 0;
    for (auto& t : active())
        if (!t->completed()) ++n;
    return n;
}

}  // namespace gui
