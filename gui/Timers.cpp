/*
 * Keeps a list of timed callbacks against a clock advanced by Update. Add stamps an entry with its
 * due time, and Update runs the due ones one at a time, earliest first, rescheduling repeats
 * before the call. Removal just sets a flag; Update erases flagged entries once nothing more is
 * due.
 */
#include "gui/Timers.h"

#include <algorithm>

namespace gui {

namespace {
int gNextId = 1;
}

std::vector<Timers::Entry>& Timers::entries() {
    static std::vector<Entry> list;
    return list;
}

double& Timers::now() {
    static double t = 0;
    return t;
}

int Timers::Add(float interval, int repeat, Callback cb) {
    if (!cb) return 0;
    int id = gNextId++;
    entries().push_back({id, interval, repeat, now() + interval, std::move(cb), false});
    return id;
}

void Timers::Remove(int id) {
    for (auto& e : entries())
        if (e.id == id) e.removed = true;
}

bool Timers::Exists(int id) {
    for (auto& e : entries())
        if (e.id == id && !e.removed) return true;
    return false;
}

void Timers::Update(float dt) {
    now() += dt;
    const double t = now();
    for (;;) {
        // The earliest due entry (ties: the older one) runs next.
        auto& list = entries();
        int best = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            const Entry& e = list[i];
            if (e.removed || e.due > t + 1e-9) continue;
            if (best < 0 || e.due < list[static_cast<size_t>(best)].due) best = static_cast<int>(i);
        }
        if (best < 0) break;
        Entry& e = list[static_cast<size_t>(best)];
        // Copied because the callback may call Add, which can reallocate the list and leave e
        // dangling.
        Callback cb = e.cb;
        if (e.repeat == 1) {
            e.removed = true;
        } else {
            // Added at 0 with interval 0.1, a jump to 0.25 runs it twice: due goes 0.1, 0.2, 0.3.
            if (e.repeat > 1) --e.repeat;
            // A zero interval runs once per frame, not in a loop.
            e.due = e.interval > 0 ? e.due + e.interval : t + 1e-6;
        }
        cb();
    }
    std::erase_if(entries(), [](const Entry& e) { return e.removed; });
}

void Timers::Clear() {
    entries().clear();
    now() = 0;
}

}  // namespace gui
