#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace phone {

// The stand-ins' answers: each runs once its delay of real time has passed and
// never before a later frame than the one it was asked on, in the order of
// their due times (ties in the order asked).
class LaterQueue {
public:
    void Schedule(double delaySeconds, std::function<void()> fn, int32_t laterFrames = 1);
    // The answers due now, taken out of the queue, in their order.
    std::vector<std::function<void()>> TakeDue();
    void Clear() { pending_.clear(); }
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        uint64_t seq;
        double due;
        int64_t frame;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
    uint64_t nextSeq_ = 1;
};

}  // namespace phone
