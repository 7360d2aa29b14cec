#include "framework/clock/TimeMgr.h"

#include <climits>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Morrowfen {

TimeMgr* TimeMgr::Instance = nullptr;

namespace {
// Engine seconds are a running sum of doubles; rounding to whole microseconds
// keeps frames of whole milliseconds exact, so no 16 ms step is lost to a
// 15.999... remainder.
double frameMs() { return std::round(engine::Time::time() * 1'000'000.0) / 1000.0; }
}  // namespace

TimeMgr::TimeMgr() {
    Instance = this;
    currentTime = frameMs();
    engine::Screen::targetFrameRate = engine::Screen::refreshRate();
    // The head of the timer chain: never fires; every timer hangs behind it.
    auto head = std::make_shared<TimeEvent>();
    head->Type = TimeState::InterTimer;
    head->Interval = INT_MAX;
    head->loop = 1;
    head->LastTime = currentTime;
    _mgr.push_back(head);
}

TimeMgr::~TimeMgr() {
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<TimeEvent> TimeMgr::Append(TimeState kind, std::shared_ptr<TimeEvent> node) {
    node->Type = kind;
    node->LastTime = currentTime;
    for (auto& head : _mgr) {
        if (head->Type != kind) continue;
        TimeEvent* last = head.get();
        while (last->Next) last = last->Next.get();
        last->Next = node;
        return node;
    }
    _mgr.push_back(node);
    return node;
}

std::shared_ptr<TimeEvent> TimeMgr::AddEvent(TimeState inter, CallBackIntFloat callback) {
    auto node = std::make_shared<TimeEvent>();
    node->Back = std::move(callback);
    node->Interval = 0;
    node->loop = -1;
    return Append(inter, std::move(node));
}

std::shared_ptr<TimeEvent> TimeMgr::AddInterEvent(CallBackIntFloat callback, int32_t interTime, int32_t loop) {
    auto node = std::make_shared<TimeEvent>();
    node->Back = std::move(callback);
    node->Interval = interTime;
    node->loop = loop;
    if (!Instance) {
        engine::Log::Error("AddInterEvent: there is no clock; the timer will not run");
        node->Type = TimeState::InterTimer;
        return node;
    }
    return Instance->Append(TimeState::InterTimer, std::move(node));
}

void TimeMgr::Update() {
    currentTime = frameMs();
    // By index: a callback may start a new kind of chain.
    for (size_t i = 0; i < _mgr.size(); ++i) {
        std::shared_ptr<TimeEvent> head = _mgr[i];
        switch (head->Type) {
            case TimeState::InterTimer: ServeTimers(head); break;
            case TimeState::Index: ServeIndex(*head); break;
            case TimeState::Float: ServeFloat(*head); break;
            case TimeState::Share: ServeShare(*head); break;
        }
    }
    PreEvent.reset();
    Event.reset();
}

void TimeMgr::CallChain(TimeEvent& head, int32_t t1, double t2) {
    // All nodes share the head's timing; each holds its successor alive.
    if (head.Back) head.Back(t1, t2);
    for (std::shared_ptr<TimeEvent> n = head.Next; n; n = n->Next)
        if (n->Back) n->Back(t1, t2);
}

void TimeMgr::ServeIndex(TimeEvent& head) {
    double elapsed = currentTime - head.LastTime;
    auto steps = static_cast<int64_t>(elapsed * 0.0625);
    if (steps < 0) steps = 0;
    auto tick = static_cast<int32_t>(Interval * steps);
    head.LastTime += tick;
    CallChain(head, tick, 0);
}

void TimeMgr::ServeTimers(const std::shared_ptr<TimeEvent>& head) {
    PreEvent = head;
    Event = head->Next;
    while (Event) {
        std::shared_ptr<TimeEvent> cur = Event;
        if (currentTime - cur->LastTime < cur->Interval) {
            PreEvent = cur;
            Event = cur->Next;
            continue;
        }
        // Once per frame however far behind, so a late timer catches up frame by frame.
        cur->LastTime += cur->Interval;
        // A timer without a callback can never do anything: it leaves too.
        if (cur->Back && cur->CanRun()) {
            cur->Back(0, currentTime);
            PreEvent = cur;
        } else {
            PreEvent->Next = cur->Next;
        }
        Event = cur->Next;
    }
}

void TimeMgr::ServeFloat(TimeEvent& head) {
    double elapsed = currentTime - head.LastTime;
    head.LastTime = currentTime;
    CallChain(head, 0, elapsed);
}

void TimeMgr::ServeShare(TimeEvent& head) {
    double elapsed = currentTime - head.LastTime;
    auto steps = static_cast<int64_t>(elapsed * 0.0625);
    if (steps <= Number || steps > 300) {
        ServeFloat(head);
        return;
    }
    // Catches up in slices of 80 ms.
    head.LastTime += 80;
    CallChain(head, 0, 80);
}

}  // namespace Morrowfen
