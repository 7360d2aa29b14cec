#pragma once
#include <functional>
#include <vector>

#include "gui/EventContext.h"

namespace gui {

// One event of one object: an ordered list of callbacks. Callbacks may add,
// remove or clear listeners (and dispose the object) while they run.
class EventListener {
public:
    using Callback = std::function<void(EventContext*)>;
    using SimpleCallback = std::function<void()>;

    int Add(Callback cb);
    int Add(SimpleCallback cb);
    // Replaces every callback by this one.
    int Set(Callback cb);
    int Set(SimpleCallback cb);
    void Remove(int id);
    void Clear();
    bool isEmpty() const { return entries_.empty(); }
    size_t count() const { return entries_.size(); }
    void Call(EventContext* context);

private:
    struct Entry {
        int id;
        Callback cb;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace gui
