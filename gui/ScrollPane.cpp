/*
 * Holds the scroll offset of a component and keeps it inside the range its content allows. The
 * offset moves through direct sets, a timed tween, a drag, or inertia left by a drag; UpdateAll
 * drives the tween and the inertia once per tick. Targets go through Clamp, and Changed then tells
 * the owner and the scroll listeners. Touch calls must come as TouchBegin, TouchMove, TouchEnd,
 * because later ones build on the start point and offset stored by the first.
 */
#include "gui/ScrollPane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "gui/EaseManager.h"
#include "gui/UIConfig.h"

namespace gui {

namespace {
// Created on first use, so a pane built during static initialisation still finds a list to join.
std::vector<ScrollPane*>& panes() {
    static std::vector<ScrollPane*> list;
    return list;
}
}  // namespace

ScrollPane::ScrollPane(GComponent* owner) : owner_(owner) { panes().push_back(this); }
ScrollPane::~ScrollPane() { std::erase(panes(), this); }

void ScrollPane::UpdateAll(float dt) {
    // Update can raise scroll events whose listeners create or destroy panes. Looping over a copy
    // keeps the iterators valid, and the lookup in the live list skips a pane destroyed earlier in
    // the same pass.
    auto list = panes();
    for (ScrollPane* p : list)
        if (std::find(panes().begin(), panes().end(), p) != panes().end()) p->Update(dt);
}

// Measuring may shrink the content, so even this getter can move the offset and raise a scroll
// event.
float ScrollPane::contentWidth() { EnsureContentSize(); return contentW_; }
float ScrollPane::contentHeight() { EnsureContentSize(); return contentH_; }

void ScrollPane::SetContentSize(float w, float h) {
    contentW_ = w;
    contentH_ = h;
    float x = x_, y = y_;
    Clamp(x, y);
    if (x != x_ || y != y_) {
        x_ = x;
        y_ = y;
        Changed();
    }
}

void ScrollPane::EnsureContentSize() {
    // With an external size the numbers given to SetContentSize stand and the owner is not
    // measured.
    if (external_) return;
    Rect b = owner_->ContentBounds();
    if (b.w != contentW_ || b.h != contentH_) SetContentSize(b.w, b.h);
}

// Pulls the offset back into range without calling Changed, so listeners hear nothing of this
// move.
void ScrollPane::OnOwnerSizeChanged() {
    float x = x_, y = y_;
    Clamp(x, y);
    x_ = x;
    y_ = y;
}

void ScrollPane::Clamp(float& x, float& y) {
    // The floor of 0 keeps the upper bound valid for std::clamp when the content is smaller than
    // the view. Content 500 in a view of 200 gives 0..300; content 150 gives 0..0.
    float mx = std::max(0.f, contentW_ - viewWidth());
    float my = std::max(0.f, contentH_ - viewHeight());
    if (type_ == ScrollType::Vertical) mx = 0;
    if (type_ == ScrollType::Horizontal) my = 0;
    x = std::clamp(x, 0.f, mx);
    y = std::clamp(y, 0.f, my);
}

// Callers write x_ and y_ first, so listeners read the new position. The context lives on the
// stack and is gone once the call returns.
void ScrollPane::Changed() {
    owner_->SetBoundsChanged();
    EventContext ctx;
    ctx.type = EventType::Scroll;
    ctx.sender = ctx.initiator = owner_;
    onScroll_.Call(&ctx);
}

void ScrollPane::SetPos(float x, float y, bool ani) {
    EnsureContentSize();
    Clamp(x, y);
    inertia_ = false;
    // An animated move only records its ends here; the offset stays put until Update runs.
    // Starting from the current offset lets a new tween replace a running one without a jump.
    if (ani) {
        tweening_ = true;
        tweenFrom_ = {x_, y_};
        tweenTo_ = {x, y};
        tweenTime_ = 0;
        return;
    }
    tweening_ = false;
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    Changed();
}

// While a tween runs, the other axis keeps its target rather than its passing value, so SetPosX
// followed by SetPosY animates to both.
void ScrollPane::SetPosX(float v, bool ani) { SetPos(v, tweening_ ? tweenTo_.y : y_, ani); }
void ScrollPane::SetPosY(float v, bool ani) { SetPos(tweening_ ? tweenTo_.x : x_, v, ani); }

float ScrollPane::percX() const {
    // Uses the last known content size without measuring; content that fits the view reports 0.
    float m = contentW_ - viewWidth();
    return m > 0 ? x_ / m : 0;
}
float ScrollPane::percY() const {
    float m = contentH_ - viewHeight();
    return m > 0 ? y_ / m : 0;
}
// The range is needed before SetPos gets to measure, hence the early EnsureContentSize.
void ScrollPane::SetPercX(float p, bool ani) { EnsureContentSize(); SetPosX(p * std::max(0.f, contentW_ - viewWidth()), ani); }
void ScrollPane::SetPercY(float p, bool ani) { EnsureContentSize(); SetPosY(p * std::max(0.f, contentH_ - viewHeight()), ani); }
void ScrollPane::ScrollBottom(bool ani) { SetPercY(1, ani); }
void ScrollPane::ScrollRight(bool ani) { SetPercX(1, ani); }

// Rounds to the nearest page: with a view of 200, offset 250 gives 1 and offset 300 gives 2.
int ScrollPane::currentPageX() const { return viewWidth() > 0 ? static_cast<int>(std::floor(x_ / viewWidth() + 0.5f)) : 0; }
int ScrollPane::currentPageY() const { return viewHeight() > 0 ? static_cast<int>(std::floor(y_ / viewHeight() + 0.5f)) : 0; }
void ScrollPane::SetCurrentPageX(int page, bool ani) { SetPosX(static_cast<float>(page) * viewWidth(), ani); }
void ScrollPane::SetCurrentPageY(int page, bool ani) { SetPosY(static_cast<float>(page) * viewHeight(), ani); }

void ScrollPane::ScrollToView(const GObject* obj, bool ani, bool setFirst) {
    if (!obj || obj->parentRaw() != owner_) return;
    ScrollToView(Rect{obj->x(), obj->y(), obj->width(), obj->height()}, ani, setFirst);
}

void ScrollPane::ScrollToView(const Rect& r, bool ani, bool setFirst) {
    EnsureContentSize();
    // Starts from where a running tween will end, so successive calls add up.
    float x = tweening_ ? tweenTo_.x : x_, y = tweening_ ? tweenTo_.y : y_;
    if (type_ != ScrollType::Horizontal) {
        // Moves as little as needed: a view of 200 at 100 shows 100..300, so a rectangle at 280
        // with height 50 ends at 330 and y becomes 130.
        if (setFirst || r.y < y) y = r.y;
        else if (r.y + r.h > y + viewHeight()) y = r.y + r.h - viewHeight();
    }
    if (type_ != ScrollType::Vertical) {
        if (setFirst || r.x < x) x = r.x;
        else if (r.x + r.w > x + viewWidth()) x = r.x + r.w - viewWidth();
    }
    if (pageMode) {
        // Falls back to the start of the page that holds the offset: 450 with pages of 200 gives
        // 400.
        if (viewWidth() > 0) x = std::floor(x / viewWidth()) * viewWidth();
        if (viewHeight() > 0) y = std::floor(y / viewHeight()) * viewHeight();
    }
    SetPos(x, y, ani);
}

bool ScrollPane::IsChildInView(const GObject* obj) const {
    if (!obj) return false;
    Rect view{x_, y_, viewWidth(), viewHeight()};
    Rect r{obj->x(), obj->y(), obj->width(), obj->height()};
    Rect i = view.Intersect(r);
    // An overlap must have both width and height; touching edges do not count.
    return i.w > 0 || i.h > 0 ? (i.w > 0 && i.h > 0) : false;
}

void ScrollPane::TouchBegin(Vec2 g) {
    touching_ = true;
    dragging_ = false;
    touchStart_ = lastPt_ = g;
    posStart_ = {x_, y_};
    velocity_ = {};
    lastMoveTime_ = engine::Time::realtimeSinceStartup();
    if (tweening_ || inertia_) {
        // A touch stops the scroll where it is.
        tweening_ = false;
        inertia_ = false;
    }
}

bool ScrollPane::TouchMove(Vec2 g) {
    if (!touching_) return false;
    Vec2 d = g - touchStart_;
    float th = static_cast<float>(UIConfig::touchScrollSensitivity);
    if (!dragging_) {
        // Travel counts only along an axis this pane scrolls, so a sideways swipe never starts a
        // drag in a vertical pane.
        bool go = (type_ != ScrollType::Horizontal && std::fabs(d.y) > th) || (type_ != ScrollType::Vertical && std::fabs(d.x) > th);
        if (!go) return false;
        dragging_ = true;
    }
    double now = engine::Time::realtimeSinceStartup();
    if (now - lastMoveTime_ > 1e-4) {
        // Moves within one frame carry no speed of their own.
        float dt = static_cast<float>(now - lastMoveTime_);
        Vec2 step = g - lastPt_;
        // The sign flips because content follows the finger: a finger going up raises the offset.
        // A step of -12 in 0.016 s gives a velocity of 750.
        velocity_ = {-step.x / dt, -step.y / dt};
        lastPt_ = g;
        lastMoveTime_ = now;
    }
    // Measured from the start of the touch, not from the last move, so clamping at an edge adds up
    // no error.
    float x = posStart_.x - (type_ == ScrollType::Vertical ? 0 : d.x);
    float y = posStart_.y - (type_ == ScrollType::Horizontal ? 0 : d.y);
    SetPos(x, y, false);
    return true;
}

void ScrollPane::TouchEnd() {
    if (!touching_) return;
    touching_ = false;
    if (!dragging_) return;
    dragging_ = false;
    if (pageMode) {
        // Snap to the page the swipe points at.
        float x = x_, y = y_;
        // Counts from the page where the touch began, so one swipe turns at most one page. With
        // size 200 and start 200 (page 1), a move of 50 passes the limit of 40 and gives page 2,
        // offset 400; SetPos then clamps it.
        auto snap = [](float pos, float start, float size, float vel) {
            if (size <= 0) return pos;
            float page = std::floor(start / size + 0.5f);
            float moved = pos - start;
            if (moved > size * 0.2f || vel > 600) page += 1;
            else if (moved < -size * 0.2f || vel < -600) page -= 1;
            return page * size;
        };
        if (type_ != ScrollType::Vertical) x = snap(x_, posStart_.x, viewWidth(), velocity_.x);
        if (type_ != ScrollType::Horizontal) y = snap(y_, posStart_.y, viewHeight(), velocity_.y);
        SetPos(x, y, true);
    } else if (std::fabs(velocity_.x) > 50 || std::fabs(velocity_.y) > 50) {
        inertia_ = true;
    }
}

void ScrollPane::Update(float dt) {
    if (tweening_) {
        tweenTime_ += dt;
        float r = EaseManager::Evaluate(EaseType::CubicOut, tweenTime_, tweenDuration_);
        float x = tweenFrom_.x + (tweenTo_.x - tweenFrom_.x) * r, y = tweenFrom_.y + (tweenTo_.y - tweenFrom_.y) * r;
        if (tweenTime_ >= tweenDuration_) {
            // Cleared before Changed runs, so a listener that starts a new tween keeps it. Taking
            // the target itself avoids a rounding remainder.
            tweening_ = false;
            x = tweenTo_.x;
            y = tweenTo_.y;
        }
        if (x != x_ || y != y_) {
            x_ = x;
            y_ = y;
            Changed();
        }
    } else if (inertia_ && !touching_) {
        // Leaves 5% of the speed after one second whatever the frame rate: 1000 falls to about 224
        // after half a second.
        float decay = std::pow(0.05f, dt);
        velocity_ = velocity_ * decay;
        float x = x_ + velocity_.x * dt, y = y_ + velocity_.y * dt;
        Clamp(x, y);
        if (x != x_ || y != y_) {
            x_ = x;
            y_ = y;
            Changed();
        }
        if (std::fabs(velocity_.x) < 20 && std::fabs(velocity_.y) < 20) inertia_ = false;
    }
}

}  // namespace gui
