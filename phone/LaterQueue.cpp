/*
 * Holds callbacks until both their time and their frame have come, then hands them over for the
 * caller to run, so a callback may schedule more without disturbing the loop in TakeDue.
 */
#include "phone/LaterQueue.h"

#include <algorithm>

#include "engine/Time.h"

namespace phone {

void LaterQueue::Schedule(double delaySeconds, std::function<void()> fn, int32_t laterFrames) {
    // Negative delays count as zero, and the frame is at least one ahead: a zero delay asked on
    // frame 10 is due from frame 11.
    pending_.push_back({nextSeq_++, engine::Time::realtimeSinceStartup() + std::max(0.0, delaySeconds),
                        engine::Time::frameCount() + std::max(1, laterFrames), std::move(fn)});
}

std::vector<std::function<void()>> LaterQueue::TakeDue() {
    const double now = engine::Time::realtimeSinceStartup();
    const int64_t frame = engine::Time::frameCount();
    std::vector<Pending> due;
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].due <= now && pending_[i].frame <= frame) {
            due.push_back(std::move(pending_[i]));
            pending_.erase(pending_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    std::vector<std::function<void()>> out;
    out.reserve(due.size());
    for (auto& p : due) out.push_back(std::move(p.fn));
    return out;
}

}  // namespace phone
