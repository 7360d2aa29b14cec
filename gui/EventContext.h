#pragma once
#include <any>
#include <string>

#include "gui/GuiTypes.h"

namespace gui {

class GObject;

enum class EventType : int {
    TouchBegin = 0, TouchMove = 1, TouchEnd = 2, Click = 3,
    DragStart = 4, DragMove = 5, DragEnd = 6, Drop = 7,
    ClickLink = 8, ClickItem = 9, Changed = 10, SizeChanged = 11, PositionChanged = 12, Scroll = 13,
};

// What a listener receives. Touch events and clicks bubble from the hit
// object to the root; StopPropagation ends the walk after the current object.
class EventContext {
public:
    EventType type = EventType::Click;
    GObject* sender = nullptr;      // the object whose listener runs now
    GObject* initiator = nullptr;   // the object the event started at
    Vec2 position;                  // pointer in design pixels
    int touchId = 0;
    // Number of objects with click listeners in the bubbling chain of a click
    // (the root counts when it listens).
    int clickListenerCount = 0;
    std::string data;               // a link's address, a list item's name
    std::any dataAny;               // drag-and-drop payload, the clicked list item
    GObject* item = nullptr;        // the clicked item of a list

    void StopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    void PreventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    bool stopped_ = false;
    bool prevented_ = false;
};

}  // namespace gui
