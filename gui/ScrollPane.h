#pragma once
#include "gui/EventListener.h"
#include "gui/GComponent.h"

namespace gui {

// Scrolling of a component whose children overflow it: a drag moves the
// content (with a little inertia), page mode snaps to whole views, and the
// content is clipped to the component's rectangle.
class ScrollPane {
public:
    explicit ScrollPane(GComponent* owner);
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    GComponent* owner() const { return owner_; }
    ScrollType scrollType() const { return type_; }
    void SetScrollType(ScrollType t) { type_ = t; }
    float posX() const { return x_; }
    float posY() const { return y_; }
    void SetPosX(float v, bool ani = false);
    void SetPosY(float v, bool ani = false);
    float percX() const;
    float percY() const;
    void SetPercX(float p, bool ani = false);
    void SetPercY(float p, bool ani = false);
    float contentWidth();
    float contentHeight();
    float viewWidth() const { return owner_->width(); }
    float viewHeight() const { return owner_->height(); }
    bool pageMode = false;
    int currentPageX() const;
    int currentPageY() const;
    void SetCurrentPageX(int page, bool ani = false);
    void SetCurrentPageY(int page, bool ani = false);
    void ScrollTop(bool ani = false) { SetPosY(0, ani); }
    void ScrollBottom(bool ani = false);
    void ScrollLeft(bool ani = false) { SetPosX(0, ani); }
    void ScrollRight(bool ani = false);
    // Brings a child (or a local rectangle of the content) into view.
    void ScrollToView(const GObject* obj, bool ani = false, bool setFirst = false);
    void ScrollToView(const Rect& r, bool ani = false, bool setFirst = false);
    bool IsChildInView(const GObject* obj) const;
    bool isDragged() const { return dragging_; }
    bool tweening() const { return tweening_; }
    EventListener& onScroll() { return onScroll_; }

    // The owner measures its content (lists set it themselves).
    void SetContentSize(float w, float h);
    void EnsureContentSize();
    void OnOwnerSizeChanged();
    void SetExternalContentSize(bool e) { external_ = e; }

    // Pointer handling from the root; Move returns true once this pane took the drag.
    void TouchBegin(Vec2 global);
    bool TouchMove(Vec2 global);
    void TouchEnd();
    void Update(float dt);
    static void UpdateAll(float dt);

private:
    void SetPos(float x, float y, bool ani);
    void Clamp(float& x, float& y);
    void Changed();
    GComponent* owner_;
    ScrollType type_ = ScrollType::Vertical;
    float x_ = 0, y_ = 0;
    float contentW_ = 0, contentH_ = 0;
    bool external_ = false;
    bool touching_ = false, dragging_ = false;
    Vec2 touchStart_, posStart_, lastPt_;
    Vec2 velocity_;
    double lastMoveTime_ = 0;
    bool tweening_ = false;
    Vec2 tweenFrom_, tweenTo_;
    float tweenTime_ = 0, tweenDuration_ = 0.3f;
    bool inertia_ = false;
    EventListener onScroll_;
};

}  // namespace gui
