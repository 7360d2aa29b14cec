#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"

struct DiceInfo;
namespace gui {
class Controller;
class GComponent;
class GObject;
}  // namespace gui

// Drags the piece: its own agent (a "_DragCom" named "DragDropAgent") follows
// the pointer above everything; on release the object under the pointer that
// listens for drops gets the drop.
class DiceDragMgr {
public:
    static DiceDragMgr& inst();

    std::shared_ptr<gui::GComponent> _agent;
    std::shared_ptr<gui::GObject> _source;
    std::shared_ptr<gui::GObject> _DiceA;
    std::shared_ptr<gui::GObject> _DiceB;
    std::shared_ptr<gui::Controller> _Control;
    std::shared_ptr<gui::GObject> _Blank;

    bool dragging() const { return dragging_; }
    // Starts with the piece's centre at `at` (screen point).
    void StartDrag(const std::shared_ptr<gui::GObject>& source, const DiceInfo& info, Vector2 at, int touchId);
    // The agent's centre and the screen centres of its two slots.
    Vector2 Center() const;
    Vector2 SlotA() const;
    Vector2 SlotB() const;
    // Ends a drag at once without a drop (the window went away).
    void Cancel();

private:
    DiceDragMgr() = default;
    void Make();
    void OnDragEnd(Vector2 at);
    bool dragging_ = false;
    uint32_t gen_ = 0;
};
