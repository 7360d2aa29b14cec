#pragma once
#include <any>
#include <memory>
#include <string>

#include "gui/GObject.h"

namespace gui {

class GLoader;

// Drag and drop with a drag agent: a loader showing the dragged icon that
// follows the pointer on render layer 8. On release, the object under the
// pointer, or its nearest parent that listens for drops, gets a Drop event
// whose dataAny is the source's data.
class DragDropManager {
public:
    static DragDropManager& inst();
    std::shared_ptr<GLoader> dragAgent();
    bool dragging() const;
    void StartDrag(const GObjectPtr& source, const std::string& icon, std::any sourceData, int touchId = -1);
    void Cancel();
    // The object the last drop went to (null when it fell on nothing).
    GObjectPtr lastDropTarget() const { return lastTarget_.lock(); }
    // The root going away.
    void Reset();

private:
    void OnDragEnd(EventContext* ctx);
    std::shared_ptr<GLoader> agent_;
    std::weak_ptr<GObject> source_;
    std::any data_;
    std::weak_ptr<GObject> lastTarget_;
};

}  // namespace gui
