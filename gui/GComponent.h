#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/GObject.h"

namespace gui {

class Controller;
class Transition;
class ScrollPane;

enum class OverflowType : int { Visible = 0, Hidden = 1, Scroll = 2 };
enum class ScrollType : int { Vertical = 0, Horizontal = 1, Both = 2 };

// A container: children by name and index, controllers and transitions.
// "title" and "icon" children make it a label: text() and icon() reach them.
class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;
    const char* typeName() const override { return "component"; }

    GObjectPtr AddChild(const GObjectPtr& child);
    GObjectPtr AddChildAt(const GObjectPtr& child, int index);
    void RemoveChild(const GObjectPtr& child, bool dispose = false);
    void RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(int begin = 0, int end = -1, bool dispose = false);
    GObjectPtr GetChildAt(int index) const;
    GObjectPtr GetChild(const std::string& name) const;
    // "a.b.c": children of children.
    GObjectPtr GetChildByPath(const std::string& path) const;
    int GetChildIndex(const GObjectPtr& child) const;
    int GetChildIndex(const GObject* child) const;
    // Index past the end puts the child in front.
    void SetChildIndex(const GObjectPtr& child, int index);
    void SwapChildren(const GObjectPtr& a, const GObjectPtr& b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<GObjectPtr>& children() const { return children_; }

    std::shared_ptr<Controller> GetController(const std::string& name) const;
    std::shared_ptr<Controller> GetControllerAt(int index) const;
    std::shared_ptr<Controller> AddController(const std::string& name);
    const std::vector<std::shared_ptr<Controller>>& controllers() const { return controllers_; }
    // Re-applies every child's gears that follow c.
    void ApplyController(Controller* c);

    std::shared_ptr<Transition> GetTransition(const std::string& name) const;
    std::shared_ptr<Transition> GetTransitionAt(int index) const;
    void AddTransition(const std::shared_ptr<Transition>& t);
    const std::vector<std::shared_ptr<Transition>>& transitions() const { return transitions_; }

    // An opaque component is hit over its whole rectangle, not only on children.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool o) { if (!disposed_) opaque_ = o; }
    OverflowType overflow() const { return overflow_; }
    // Hidden clips children to the rectangle; Scroll adds a scroll pane.
    void SetOverflow(OverflowType o, ScrollType scroll = ScrollType::Vertical);
    bool clipsChildren() const { return overflow_ != OverflowType::Visible; }
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    // Children are drawn shifted by this (the scroll position, negated).
    Vec2 childOffset() const;
    // Recorded for callers that tune batching; drawing does not depend on it.
    bool fairyBatching = false;

    std::string text() const override;
    void SetText(const std::string& t) override;
    std::string icon() const override;
    void SetIcon(const std::string& u) override;

    void Dispose() override;
    void EnsureLayout() override;
    bool HitTestSelf(Vec2 local) const override;
    // Children changed size or place: the content bounds need measuring again.
    void SetBoundsChanged() { boundsDirty_ = true; }
    // The rectangle the children cover, in local space.
    Rect ContentBounds();

protected:
    void HandleSizeChanged() override;
    void HandleGrayedChanged() override;
    virtual void OnChildAdded(const GObjectPtr&) {}

    std::vector<GObjectPtr> children_;
    std::vector<std::shared_ptr<Controller>> controllers_;
    std::vector<std::shared_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = false;
    OverflowType overflow_ = OverflowType::Visible;
    bool boundsDirty_ = true;
    Rect bounds_;
    Vec2 lastSize_;
};

}  // namespace gui
