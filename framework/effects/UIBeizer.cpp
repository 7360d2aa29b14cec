/*
 * Flies an object along a list of points as a chain of tweens, one per point. Step starts a tween
 * whose completion calls Step with the next index, until the index leaves the list and cb runs.
 * The object is held weakly, so a flight does not keep it alive.
 */
#include "framework/effects/UIBeizer.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "gui/GObject.h"
#include "gui/GTween.h"

void UIBeizer::FlySigle(const std::shared_ptr<gui::GObject>& go, const std::vector<Vector2>& points, int32_t index,
                        const MsgCallback& cb, float sp) {
    // The points are copied into shared storage, since the later steps run after the caller's
    // vector may be gone.
    Step(go, std::make_shared<const std::vector<Vector2>>(points), index, cb, sp);
}

void UIBeizer::Step(const std::weak_ptr<gui::GObject>& weak, const std::shared_ptr<const std::vector<Vector2>>& points,
                    int32_t index, const MsgCallback& cb, float sp) {
    auto finish = [&cb] {
        if (cb) cb();
    };
    // This is the normal end of a flight; an empty list or a negative index ends here at once,
    // also with cb.
    if (index < 0 || static_cast<size_t>(index) >= points->size()) {
        finish();
        return;
    }
    auto go = weak.lock();
    if (!go || go->isDisposed()) {
        engine::Log::Error("UIBeizer: the flying object is gone; the flight ends at point " + std::to_string(index));
        finish();
        return;
    }
    try {
        const Vector2 to = (*points)[static_cast<size_t>(index)];
        // Not bound to the object (nor keyed by it): a tween of a disposed
        // object ends without its callback, and the caller must hear back.
        gui::GTween::To(go->xy(), gui::Vec2{to.x, to.y}, sp)
            ->SetEase(gui::EaseType::Linear)
            ->SetTarget(static_cast<const void*>(points.get()))
            ->OnUpdate([weak](gui::GTweener* t) {
                // If the object goes away during a leg, the tween runs on without moving anything,
                // and the next Step reports it.
                if (auto g = weak.lock()) g->SetXY(t->value().x, t->value().y);
            })
            ->OnComplete([weak, points, index, cb, sp] { Step(weak, points, index + 1, cb, sp); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIBeizer: ") + e.what());
        finish();
    }
}
