/*
 * Keeps an ordered list of child objects and passes the component's own changes down to them:
 * controller pages, size changes through relations, and disposal. A child enters through
 * AddChildAt, which takes it from its old parent, sets the new one and applies the current
 * controller pages; it leaves through RemoveChildAt, which clears the parent. Both sides must
 * agree, since the parent is a raw pointer that nothing clears by itself. Adding and reordering do
 * nothing once disposed_ is set. Content bounds are measured lazily, behind boundsDirty_.
 */
#include "gui/GComponent.h"

#include <algorithm>

#include "engine/Log.h"
#include "gui/Controller.h"
#include "gui/ScrollPane.h"
#include "gui/Transition.h"

namespace gui {

GComponent::GComponent() = default;
GComponent::~GComponent() {
    // Controllers and children are shared and may outlive the component, so both are cut loose
    // from it. Children are not disposed here; that is the work of Dispose.
    for (auto& c : controllers_) c->Detach();
    for (auto& c : children_)
        if (c) c->SetParentInternal(nullptr);
}

GObjectPtr GComponent::AddChild(const GObjectPtr& child) { return AddChildAt(child, numChildren()); }

GObjectPtr GComponent::AddChildAt(const GObjectPtr& child, int index) {
    if (disposed_ || !child || child.get() == this || child->isDisposed()) return child;
    // A component never becomes its own descendant.
    for (GComponent* p = this; p; p = p->parentRaw())
        if (p == child.get()) return child;
    // A child already here is only moved, so OnChildAdded and the controller pass do not run
    // again.
    if (child->parentRaw() == this) {
        SetChildIndex(child, index);
        return child;
    }
    child->RemoveFromParent();
    // The child count is a legal index here and appends; with 3 children, 10 becomes 3 and -1
    // becomes 0.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->SetParentInternal(this);
    boundsDirty_ = true;
    // Gears that follow this component's controllers take the current pages.
    for (auto& c : controllers_) child->HandleControllerChanged(c.get());
    OnChildAdded(child);
    return child;
}

void GComponent::RemoveChild(const GObjectPtr& child, bool dispose) {
    int i = GetChildIndex(child);
    if (i >= 0) RemoveChildAt(i, dispose);
}

void GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return;
    // The local pointer keeps the child alive after the erase, which may drop the last other
    // reference.
    GObjectPtr c = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    c->SetParentInternal(nullptr);
    boundsDirty_ = true;
    if (dispose) c->Dispose();
}

void GComponent::RemoveChildren(int begin, int end, bool dispose) {
    // A negative or too large end means the last child. An empty list gives -1, so the loop does
    // not run with the default begin of 0.
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Going down keeps the lower indexes valid as the list shrinks.
    for (int i = end; i >= begin; --i) RemoveChildAt(i, dispose);
}

GObjectPtr GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

GObjectPtr GComponent::GetChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

GObjectPtr GComponent::GetChildByPath(const std::string& path) const {
    const GComponent* cur = this;
    GObjectPtr obj;
    size_t start = 0;
    // Walks one name per round: for "a.b" the first round takes "a" and moves start to 2, the
    // second finds no dot, takes "b" and stops. A step that is not a component leaves cur null, so
    // a name after it gives null.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur) return nullptr;
        obj = cur->GetChild(part);
        if (!obj) return nullptr;
        if (dot == std::string::npos) break;
        cur = dynamic_cast<GComponent*>(obj.get());
        start = dot + 1;
    }
    return obj;
}

int GComponent::GetChildIndex(const GObjectPtr& child) const { return GetChildIndex(child.get()); }

int GComponent::GetChildIndex(const GObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void GComponent::SetChildIndex(const GObjectPtr& child, int index) {
    if (disposed_) return;
    int old = GetChildIndex(child);
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    // The index is the place in the finished list: moving a to 2 in a, b, c, d gives b, c, a, d.
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, child);
}

void GComponent::SwapChildren(const GObjectPtr& a, const GObjectPtr& b) {
    int i = GetChildIndex(a), j = GetChildIndex(b);
    if (i < 0 || j < 0 || disposed_) return;
    std::swap(children_[static_cast<size_t>(i)], children_[static_cast<size_t>(j)]);
}

std::shared_ptr<Controller> GComponent::GetController(const std::string& name) const {
    for (auto& c : controllers_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<Controller> GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(controllers_.size())) return nullptr;
    return controllers_[static_cast<size_t>(index)];
}

std::shared_ptr<Controller> GComponent::AddController(const std::string& name) {
    auto c = std::make_shared<Controller>(this, name);
    if (!disposed_) controllers_.push_back(c);
    return c;
}

void GComponent::ApplyController(Controller* c) {
    if (disposed_) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        // A handler may change the child list; the index loop and the held pointer stay valid if
        // it does.
        GObjectPtr ch = children_[i];
        ch->HandleControllerChanged(c);
    }
    boundsDirty_ = true;
}

std::shared_ptr<Transition> GComponent::GetTransition(const std::string& name) const {
    for (auto& t : transitions_)
        if (t->name() == name) return t;
    return nullptr;
}

std::shared_ptr<Transition> GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(transitions_.size())) return nullptr;
    return transitions_[static_cast<size_t>(index)];
}

void GComponent::AddTransition(const std::shared_ptr<Transition>& t) {
    if (!disposed_ && t) transitions_.push_back(t);
}

void GComponent::SetOverflow(OverflowType o, ScrollType scroll) {
    if (disposed_) return;
    overflow_ = o;
    if (o == OverflowType::Scroll) {
        if (!scrollPane_) scrollPane_ = std::make_unique<ScrollPane>(this);
        scrollPane_->SetScrollType(scroll);
    } else {
        scrollPane_.reset();
    }
}

Vec2 GComponent::childOffset() const {
    if (!scrollPane_) return {};
    return {-scrollPane_->posX(), -scrollPane_->posY()};
}

std::string GComponent::text() const {
    auto t = GetChild("title");
    return t ? t->text() : std::string();
}

void GComponent::SetText(const std::string& v) {
    if (disposed_) return;
    if (auto t = GetChild("title")) t->SetText(v);
}

std::string GComponent::icon() const {
    auto t = GetChild("icon");
    return t ? t->icon() : std::string();
}

void GComponent::SetIcon(const std::string& u) {
    if (disposed_) return;
    if (auto t = GetChild("icon")) t->SetIcon(u);
}

void GComponent::Dispose() {
    if (disposed_) return;
    // The component may lose its last owner during the steps below, so it holds itself until the
    // end. This needs an object owned by a shared_ptr.
    auto keep = shared_from_this();
    for (auto& t : transitions_) t->Stop(false, false);
    GObject::Dispose();
    // Children go after the flag is set, so they cannot re-enter this component.
    std::vector<GObjectPtr> kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        c->SetParentInternal(nullptr);
        c->Dispose();
    }
    for (auto& c : controllers_) c->Detach();
    transitions_.clear();
    scrollPane_.reset();
}

void GComponent::EnsureLayout() {
    if (scrollPane_) scrollPane_->EnsureContentSize();
}

bool GComponent::HitTestSelf(Vec2 local) const { return opaque_ && GObject::HitTestSelf(local); }

Rect GComponent::ContentBounds() {
    if (!boundsDirty_) return bounds_;
    boundsDirty_ = false;
    // Starting from 0 fixes the top left corner at the origin: children reaching left of it or
    // above it do not widen the rectangle. Hidden children do not count.
    float r = 0, b = 0;
    for (auto& c : children_) {
        if (!c->internalVisible()) continue;
        Rect br = c->LocalMatrix().Bounds({0, 0, c->width(), c->height()});
        r = std::max(r, br.x + br.w);
        b = std::max(b, br.y + br.h);
    }
    bounds_ = {0, 0, r, b};
    return bounds_;
}

void GComponent::HandleSizeChanged() {
    float dw = width_ - lastSize_.x, dh = height_ - lastSize_.y;
    // Stored before the relations run, so a resize they cause is measured from the new size. Going
    // from 100 to 120 wide passes dw = 20.
    lastSize_ = {width_, height_};
    if (dw != 0 || dh != 0) {
        for (size_t i = 0; i < children_.size(); ++i) {
            GObjectPtr c = children_[i];
            c->ApplyRelations(dw, dh);
        }
    }
    if (scrollPane_) scrollPane_->OnOwnerSizeChanged();
}

void GComponent::HandleGrayedChanged() {}

}  // namespace gui
