#pragma once
#include <functional>
#include <vector>

namespace gui {

// Interval and one-shot calls in game seconds, run in step 2 of the frame.
// Calls that fall due in the same frame run in the order of their due time.
class Timers {
public:
    using Callback = std::function<void()>;
    // repeat 0: without end; 1: once; n: n times. Returns an id for Remove.
    static int Add(float interval, int repeat, Callback cb);
    static int CallLater(Callback cb) { return Add(0, 1, std::move(cb)); }
    static void Remove(int id);
    static bool Exists(int id);
    static void Update(float dt);
    static void Clear();

private:
    struct Entry {
        int id;
        float interval;
        int repeat;      // remaining; 0 without end
        double due;
        Callback cb;
        bool removed;
    };
    static std::vector<Entry>& entries();
    static double& now();
};

}  // namespace gui
