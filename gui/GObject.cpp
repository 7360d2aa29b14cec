/*
 * Implements what all UI objects share: geometry, flags, tree links, events, relations, gears and
 * tweens. The setters here do nothing once disposed_ is set, and changes such as position, size or
 * visibility tell the parent that its bounds changed. Matrices are not stored but built on demand
 * by walking up the raw parent pointers. Events and drags need the object to be owned by a shared
 * pointer, because they take handles to it from itself.
 */
#include "gui/GObject.h"

#include <algorithm>

#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GList.h"
#include "gui/GLoader.h"
#include "gui/GMovieClip.h"
#include "gui/GProgressBar.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/Gear.h"

namespace gui {

GObject::GObject() = default;
GObject::~GObject() = default;

void GObject::SetName(const std::string& n) {
    if (!disposed_) name_ = n;
}

// The new position is stored before the hook and the listeners run, so they read the new values,
// and a listener that sets the same position again ends at the equality check instead of
// recursing.
void GObject::SetXY(float x, float y) {
    if (disposed_) return;
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    if (parent_) parent_->SetBoundsChanged();
    HandlePositionChanged();
    if (!onPositionChanged_.isEmpty()) {
        EventContext ctx;
        ctx.type = EventType::PositionChanged;
        ctx.sender = ctx.initiator = this;
        onPositionChanged_.Call(&ctx);
    }
}

void GObject::SetSize(float w, float h, bool) {
    if (disposed_) return;
    // Clamped before the comparison, so a negative size on an object that is already 0 x 0 counts
    // as no change and raises no event.
    w = std::max(0.f, w);
    h = std::max(0.f, h);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    if (parent_) parent_->SetBoundsChanged();
    HandleSizeChanged();
    if (!onSizeChanged_.isEmpty()) {
        EventContext ctx;
        ctx.type = EventType::SizeChanged;
        ctx.sender = ctx.initiator = this;
        onSizeChanged_.Call(&ctx);
    }
}

void GObject::SetScale(float sx, float sy) {
    if (disposed_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    if (parent_) parent_->SetBoundsChanged();
}

void GObject::SetRotation(float d) {
    if (disposed_) return;
    rotation_ = d;
    if (parent_) parent_->SetBoundsChanged();
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    if (disposed_) return;
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
}

// An object 200 wide at scale 1 in a parent 720 wide gets x = 260. If its pivot is an anchor at
// 0.5, x names the pivot, so 100 is added and x becomes 360. The result is rounded to whole
// pixels.
void GObject::Center(bool) {
    if (disposed_) return;
    float pw, ph;
    if (parent_) {
        pw = parent_->width();
        ph = parent_->height();
    } else {
        // Without a parent the design size stands in.
        pw = 720;
        ph = 1280;
    }
    float nx = (pw - width_ * scaleX_) / 2, ny = (ph - height_ * scaleY_) / 2;
    if (pivotAsAnchor_) {
        nx += width_ * pivotX_ * scaleX_;
        ny += height_ * pivotY_ * scaleY_;
    }
    SetXY(std::round(nx), std::round(ny));
}

void GObject::SetAlpha(float a) {
    if (disposed_) return;
    alpha_ = std::clamp(a, 0.f, 1.f);
}

void GObject::SetVisible(bool v) {
    if (disposed_) return;
    if (visible_ == v) return;
    visible_ = v;
    if (parent_) parent_->SetBoundsChanged();
}

void GObject::SetTouchable(bool t) {
    if (!disposed_) touchable_ = t;
}

void GObject::SetGrayed(bool g) {
    if (disposed_ || grayed_ == g) return;
    grayed_ = g;
    HandleGrayedChanged();
}

// There is no separate enabled flag: this overwrites whatever SetGrayed and SetTouchable chose
// before, and enabled() reads those two back.
void GObject::SetEnabled(bool e) {
    if (disposed_) return;
    SetGrayed(!e);
    SetTouchable(e);
}

void GObject::SetDraggable(bool d) {
    if (!disposed_) draggable_ = d;
}

void GObject::SetRenderLayer(int layer) {
    if (!disposed_) renderLayer_ = layer;
}

// The stored link is a raw pointer, so the handle is made from the parent itself, which must be
// owned by a shared pointer.
std::shared_ptr<GComponent> GObject::parent() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<GComponent>(parent_->shared_from_this());
}

// Climbs to the topmost object and accepts it only if it is the GRoot instance. A detached tree
// gives null, and the root gives itself.
GRoot* GObject::root() const {
    const GObject* o = this;
    while (o->parent_) o = o->parent_;
    GRoot* r = GRoot::inst();
    return (r && o == r) ? r : nullptr;
}

bool GObject::onStage() const { return root() != nullptr; }

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(shared_from_this());
}

void GObject::Dispose() {
    if (disposed_) return;
    // Leaving the parent may release the last other handle; this one keeps the object alive to the
    // end of the method.
    auto keep = shared_from_this();
    StopDrag();
    RemoveFromParent();
    // Set only after the drag is stopped and the parent left, because DispatchEvent ignores a
    // disposed object and events raised by those steps would be lost.
    disposed_ = true;
    // Listeners may hold handles of other objects; dropping them breaks cycles.
    for (EventListener* l : {&onClick_, &onTouchBegin_, &onTouchMove_, &onTouchEnd_, &onDragStart_, &onDragMove_,
                             &onDragEnd_, &onDrop_, &onClickLink_, &onSizeChanged_, &onPositionChanged_})
        l->Clear();
    // The user's slot can hold handles too, even one to this object.
    data.reset();
    GTween::Kill(static_cast<const void*>(this), false);
}

// Gives null when the object is not of the asked type, so callers must test the result.
template <class T>
static std::shared_ptr<T> castTo(GObject* o) {
    return std::dynamic_pointer_cast<T>(o->shared_from_this());
}

std::shared_ptr<GComponent> GObject::asCom() { return castTo<GComponent>(this); }
std::shared_ptr<GButton> GObject::asButton() { return castTo<GButton>(this); }
std::shared_ptr<GTextField> GObject::asTextField() { return castTo<GTextField>(this); }
std::shared_ptr<GImage> GObject::asImage() { return castTo<GImage>(this); }
std::shared_ptr<GLoader> GObject::asLoader() { return castTo<GLoader>(this); }
std::shared_ptr<GGraph> GObject::asGraph() { return castTo<GGraph>(this); }
std::shared_ptr<GList> GObject::asList() { return castTo<GList>(this); }
std::shared_ptr<GProgressBar> GObject::asProgress() { return castTo<GProgressBar>(this); }
std::shared_ptr<GMovieClip> GObject::asMovieClip() { return castTo<GMovieClip>(this); }

// Read from right to left: the pivot is moved to the origin, then scale and rotation apply, then
// the pivot is put in its place. With x = 100, width 50, pivot 0.5 and scale 2, the pivot sits at
// 125 and the object spans 75 to 175. As an anchor the pivot sits at 100 and the span is 50 to
// 150.
Affine GObject::LocalMatrix() const {
    float px = pivotX_ * width_, py = pivotY_ * height_;
    float ox = pivotAsAnchor_ ? x_ : x_ + px;
    float oy = pivotAsAnchor_ ? y_ : y_ + py;
    Affine m = Affine::Translate(ox, oy);
    if (rotation_ != 0) m = m * Affine::Rotate(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine::Scale(scaleX_, scaleY_);
    return m * Affine::Translate(-px, -py);
}

Affine GObject::GlobalMatrix() const {
    Affine m = LocalMatrix();
    for (const GComponent* p = parent_; p; p = p->parentRaw()) {
        Vec2 off = p->childOffset();
        // The parent's matrix goes on the left, so a point passes through the nearest parent first
        // and the topmost last. The child offset applies inside the parent, before the parent's
        // own scale and rotation.
        m = p->LocalMatrix() * Affine::Translate(off.x, off.y) * m;
    }
    return m;
}

Vec2 GObject::LocalToGlobal(Vec2 pt) const { return GlobalMatrix().Apply(pt); }
Vec2 GObject::GlobalToLocal(Vec2 pt) const { return GlobalMatrix().Inverse().Apply(pt); }
Rect GObject::LocalToGlobalRect(const Rect& r) const { return GlobalMatrix().Bounds(r); }

Vec2 GObject::LocalToScreen(Vec2 pt) const {
    float f = GRoot::contentScaleFactor();
    return LocalToGlobal(pt) * f;
}

Vec2 GObject::ScreenToLocal(Vec2 pt) const {
    float f = GRoot::contentScaleFactor();
    // The inverse of LocalToScreen: at factor 2, screen 300 is global 150. A factor of 0 or less
    // is treated as 1 to avoid a division by zero.
    return GlobalToLocal(pt * (f > 0 ? 1 / f : 1));
}

// Goes through global space, so the result is meaningful only when both objects share the same
// topmost parent. A null target leaves the point global.
Vec2 GObject::TransformPoint(Vec2 pt, const GObject* target) const {
    Vec2 g = LocalToGlobal(pt);
    return target ? target->GlobalToLocal(g) : g;
}

// One listener list serves all disposed objects. It is emptied on each call, so whatever was added
// through an earlier call is dropped and its captures are released.
EventListener& GObject::Sink() {
    static EventListener sink;
    sink.Clear();
    return sink;
}

// Gives null for event types that have no list here; callers must check, as DispatchEvent does.
EventListener* GObject::listener(EventType type) {
    switch (type) {
        case EventType::Click: return &onClick_;
        case EventType::TouchBegin: return &onTouchBegin_;
        case EventType::TouchMove: return &onTouchMove_;
        case EventType::TouchEnd: return &onTouchEnd_;
        case EventType::DragStart: return &onDragStart_;
        case EventType::DragMove: return &onDragMove_;
        case EventType::DragEnd: return &onDragEnd_;
        case EventType::Drop: return &onDrop_;
        case EventType::ClickLink: return &onClickLink_;
        case EventType::SizeChanged: return &onSizeChanged_;
        case EventType::PositionChanged: return &onPositionChanged_;
        default: return nullptr;
    }
}

void GObject::DispatchEvent(EventType type, EventContext& ctx) {
    if (disposed_) return;
    EventListener* l = listener(type);
    if (!l || l->isEmpty()) return;
    // A listener may drop the last handle to this object, and the list being called is a member of
    // it.
    auto keep = shared_from_this();
    ctx.type = type;
    // Only the type and sender are overwritten; the initiator stays as the caller set it.
    ctx.sender = this;
    l->Call(&ctx);
}

void GObject::StartDrag(int touchId) {
    if (disposed_) return;
    if (GRoot* r = GRoot::inst()) r->StartDragObject(shared_from_this(), touchId);
}

void GObject::StopDrag() {
    if (GRoot* r = GRoot::inst()) r->StopDragObject(this);
}

bool GObject::dragging() const {
    GRoot* r = GRoot::inst();
    return r && r->draggingObject() == this;
}

// A relation is kept once: stored twice, Right would move the object by double the growth in
// ApplyRelations.
void GObject::AddRelation(RelationType t) {
    if (disposed_) return;
    if (std::find(relations_.begin(), relations_.end(), t) == relations_.end()) relations_.push_back(t);
}

void GObject::RemoveRelation(RelationType t) { std::erase(relations_, t); }

void GObject::ApplyRelations(float dw, float dh) {
    if (disposed_ || relations_.empty()) return;
    // The relations add up in local values, and position and size are then set once each. If the
    // parent grows from 300 to 400, dw is 100: Right adds 100 to x, Center adds 50, and Width adds
    // 100 to the width.
    float nx = x_, ny = y_, nw = width_, nh = height_;
    for (RelationType r : relations_) {
        switch (r) {
            case RelationType::Left: case RelationType::Top: break;
            case RelationType::Right: nx += dw; break;
            case RelationType::Center: nx += dw / 2; break;
            case RelationType::Width: nw += dw; break;
            case RelationType::Bottom: ny += dh; break;
            case RelationType::Middle: ny += dh / 2; break;
            case RelationType::Height: nh += dh; break;
        }
    }
    SetXY(nx, ny);
    SetSize(nw, nh, true);
}

// Creates the gear on first use, whereas gear() only looks and may give null. The enum value is
// the array index, so kGearCount must cover each GearType.
Gear* GObject::GetGear(GearType type) {
    auto& g = gears_[static_cast<int>(type)];
    if (!g) g = std::make_unique<Gear>(this, type);
    return g.get();
}

void GObject::HandleControllerChanged(Controller* c) {
    if (disposed_) return;
    // Marks the time in which gears write properties, so that code reached from Apply can tell
    // through gearLocked() that a change comes from a gear.
    gearLocked_ = true;
    for (auto& g : gears_) {
        if (!g) continue;
        auto gc = g->controller();
        if (gc.get() != c) continue;
        // The display gear has its own flag, so a page change does not overwrite what SetVisible
        // chose; internalVisible() needs both.
        if (g->type() == GearType::Display) gearVisible_ = g->connected();
        else g->Apply();
    }
    gearLocked_ = false;
    if (parent_) parent_->SetBoundsChanged();
}

void GObject::UpdateGear(GearType) {}

// In this and the tweens below, the start value is read when the tween is made, not when it first
// advances.
GTweenerPtr GObject::TweenMove(Vec2 end, float d) { return GTween::To(xy(), end, d)->SetTarget(shared_from_this(), TweenPropType::XY); }
GTweenerPtr GObject::TweenMoveX(float end, float d) { return GTween::To(x_, end, d)->SetTarget(shared_from_this(), TweenPropType::X); }
GTweenerPtr GObject::TweenMoveY(float end, float d) { return GTween::To(y_, end, d)->SetTarget(shared_from_this(), TweenPropType::Y); }
GTweenerPtr GObject::TweenScale(Vec2 end, float d) { return GTween::To(scale(), end, d)->SetTarget(shared_from_this(), TweenPropType::Scale); }
GTweenerPtr GObject::TweenScaleX(float end, float d) { return GTween::To(scaleX_, end, d)->SetTarget(shared_from_this(), TweenPropType::ScaleX); }
GTweenerPtr GObject::TweenScaleY(float end, float d) { return GTween::To(scaleY_, end, d)->SetTarget(shared_from_this(), TweenPropType::ScaleY); }
GTweenerPtr GObject::TweenResize(Vec2 end, float d) { return GTween::To(size(), end, d)->SetTarget(shared_from_this(), TweenPropType::Size); }
GTweenerPtr GObject::TweenFade(float end, float d) { return GTween::To(alpha_, end, d)->SetTarget(shared_from_this(), TweenPropType::Alpha); }
GTweenerPtr GObject::TweenRotate(float end, float d) { return GTween::To(rotation_, end, d)->SetTarget(shared_from_this(), TweenPropType::Rotation); }

void GObject::DrawContent(DrawContext&, const Affine&, float, bool) {}

// The right and bottom edges are outside, so two objects that touch are not both hit on their
// shared edge, and an object of zero width or height is never hit.
bool GObject::HitTestSelf(Vec2 local) const { return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_; }

}  // namespace gui
