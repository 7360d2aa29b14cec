#include "gui/EventListener.h"

namespace gui {

int EventListener::Add(Callback cb) {
    if (!cb) return 0;
    int id = nextId_++;
    entries_.push_back({id, std::move(cb)});
    return id;
}

int EventListener::Add(SimpleCallback cb) {
    if (!cb) return 0;
    return Add(Callback([cb = std::move(cb)](EventContext*) { cb(); }));
}

int EventListener::Set(Callback cb) {
    Clear();
    return Add(std::move(cb));
}

int EventListener::Set(SimpleCallback cb) {
    Clear();
    return Add(std::move(cb));
}

void EventListener::Remove(int id) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) {
            entries_.erase(entries_.begin() + static_cast<long>(i));
            return;
        }
}

void EventListener::Clear() { entries_.clear(); }

void EventListener::Call(EventContext* context) {
    // Entries are kept in id order; after each callback continue with the
    // next higher id, since a callback may add, remove or clear entries.
    int last = 0;
    for (;;) {
        size_t i = 0;
        while (i < entries_.size() && entries_[i].id <= last) ++i;
        if (i >= entries_.size()) break;
        last = entries_[i].id;
        Callback cb = entries_[i].cb;
        cb(context);
    }
}

}  // namespace gui
