#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "framework/clock/TimeEvent.h"

namespace Morrowfen {

// The app clock, a component on "main". Each frame it walks its chains: the
// interval timers first (always the first chain), then the Index chain, which
// hands out whole 16 ms steps and carries the remainder to the next frame.
class TimeMgr : public engine::Component {
public:
    TimeMgr();
    ~TimeMgr() override;

    static TimeMgr* Instance;

    static constexpr int32_t Interval = 16;  // the Index step, ms
    static constexpr int32_t Number = 5;     // Share steps up to which it behaves as Float

    // Appends a node of kind inter (interval 0, loop -1) to that kind's chain,
    // or starts the chain. Returns the node so its owner can clear its callback.
    std::shared_ptr<TimeEvent> AddEvent(TimeState inter, CallBackIntFloat callback);
    // An interval timer on the running clock; keep it to Destroy it later.
    // Without a clock it is logged and returned unlinked (it never fires).
    static std::shared_ptr<TimeEvent> AddInterEvent(CallBackIntFloat callback, int32_t interTime, int32_t loop);

    void Update() override;

    // The engine's frame time in ms, refreshed at the start of every walk.
    double currentTime = 0;
    // The chain heads, in the order each kind first appeared.
    std::vector<std::shared_ptr<TimeEvent>> _mgr;

private:
    std::shared_ptr<TimeEvent> Append(TimeState kind, std::shared_ptr<TimeEvent> node);
    void ServeIndex(TimeEvent& head);
    void ServeTimers(const std::shared_ptr<TimeEvent>& head);
    void ServeFloat(TimeEvent& head);
    void ServeShare(TimeEvent& head);
    static void CallChain(TimeEvent& head, int32_t t1, double t2);

    std::shared_ptr<TimeEvent> PreEvent, Event;
};

}  // namespace Morrowfen
