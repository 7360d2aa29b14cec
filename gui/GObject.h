#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/EventListener.h"
#include "gui/GuiTypes.h"

namespace gui {

class GComponent;
class GButton;
class GTextField;
class GImage;
class GLoader;
class GGraph;
class GList;
class GProgressBar;
class GMovieClip;
class GRoot;
class Gear;
class Controller;
class GTweener;
class DrawContext;
using GObjectPtr = std::shared_ptr<GObject>;
using GTweenerPtr = std::shared_ptr<GTweener>;

// Relations of an object to its parent's size: what follows when the parent grows.
enum class RelationType : int {
    Left = 0,    // keeps its distance to the left edge (the default: nothing moves)
    Right = 1,   // keeps its distance to the right edge
    Top = 2,
    Bottom = 3,
    Center = 4,  // keeps its offset from the horizontal centre
    Middle = 5,  // keeps its offset from the vertical centre
    Width = 6,   // grows with the parent's width
    Height = 7,  // grows with the parent's height
};

enum class GearType : int { Display = 0, XY = 1, Size = 2, Look = 3, Text = 4, Icon = 5, Color = 6 };
constexpr int kGearCount = 7;

// The base of every UI object. Objects are handles (shared pointers): a
// disposed object stays safe to hold and every setter on it does nothing.
// Position (x, y) is the top-left corner in the parent, or the pivot point
// when the pivot is an anchor. Coordinates are design pixels (720 x 1280).
class GObject : public std::enable_shared_from_this<GObject> {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    // -- identity
    const std::string& name() const { return name_; }
    void SetName(const std::string& n);
    const std::string& resourceURL() const { return resourceURL_; }
    void SetResourceURL(const std::string& u) { resourceURL_ = u; }
    virtual const char* typeName() const { return "object"; }
    std::any data;   // the user's slot

    // -- geometry
    float x() const { return x_; }
    float y() const { return y_; }
    Vec2 xy() const { return {x_, y_}; }
    void SetX(float v) { SetXY(v, y_); }
    void SetY(float v) { SetXY(x_, v); }
    void SetXY(float x, float y);
    void SetPosition(float x, float y) { SetXY(x, y); }
    float width() const { return width_; }
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    // The size the object was authored with.
    Vec2 initSize() const { return initSize_; }
    void SetWidth(float w) { SetSize(w, height_); }
    void SetHeight(float h) { SetSize(width_, h); }
    void SetSize(float w, float h, bool ignorePivot = false);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vec2 scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy);
    void SetScaleX(float s) { SetScale(s, scaleY_); }
    void SetScaleY(float s) { SetScale(scaleX_, s); }
    float rotation() const { return rotation_; }   // degrees, clockwise
    void SetRotation(float degrees);
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    // As the object's pivot moves the object keeps its place on screen,
    // unless the pivot is an anchor (then x, y is the pivot's place).
    void SetPivot(float px, float py, bool asAnchor = false);
    // Centre in the parent (x, y adjusted for pivot and anchor).
    void Center(bool restraint = false);

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool visible() const { return visible_; }
    void SetVisible(bool v);
    // Visible and shown by its display gear.
    bool internalVisible() const { return visible_ && gearVisible_; }
    bool touchable() const { return touchable_; }
    void SetTouchable(bool t);
    bool grayed() const { return grayed_; }
    void SetGrayed(bool g);
    bool enabled() const { return !grayed_ && touchable_; }
    void SetEnabled(bool e);
    bool draggable() const { return draggable_; }
    void SetDraggable(bool d);
    // Objects on a render layer above 0 are drawn (and hit) after the whole
    // tree, in layer order: layer 8 is above every window.
    int renderLayer() const { return renderLayer_; }
    void SetRenderLayer(int layer);
    int sortingOrder() const { return renderLayer_; }
    void SetSortingOrder(int layer) { SetRenderLayer(layer); }

    // Text and icon: labels and buttons show them, others ignore them.
    virtual std::string text() const { return {}; }
    virtual void SetText(const std::string&) {}
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(const std::string&) {}
    // Tint: images, loaders, text, graphs and movie clips.
    virtual Color color() const { return Color::White(); }
    virtual void SetColor(Color) {}

    // -- tree
    std::shared_ptr<GComponent> parent() const;
    GComponent* parentRaw() const { return parent_; }
    bool onStage() const;
    void RemoveFromParent();
    virtual void Dispose();
    bool isDisposed() const { return disposed_; }
    // The root this object hangs under, when any.
    GRoot* root() const;

    std::shared_ptr<GComponent> asCom();
    std::shared_ptr<GButton> asButton();
    std::shared_ptr<GTextField> asTextField();
    std::shared_ptr<GImage> asImage();
    std::shared_ptr<GLoader> asLoader();
    std::shared_ptr<GGraph> asGraph();
    std::shared_ptr<GList> asList();
    std::shared_ptr<GProgressBar> asProgress();
    std::shared_ptr<GMovieClip> asMovieClip();

    // -- transforms (global = the root's space = design pixels)
    Affine LocalMatrix() const;
    Affine GlobalMatrix() const;
    Vec2 LocalToGlobal(Vec2 pt) const;
    Vec2 GlobalToLocal(Vec2 pt) const;
    Rect LocalToGlobalRect(const Rect& r) const;
    Vec2 LocalToRoot(Vec2 pt) const { return LocalToGlobal(pt); }
    Vec2 RootToLocal(Vec2 pt) const { return GlobalToLocal(pt); }
    // Window pixels: global times the content scale factor.
    Vec2 LocalToScreen(Vec2 pt) const;
    Vec2 ScreenToLocal(Vec2 pt) const;
    // A point of this object in another object's space.
    Vec2 TransformPoint(Vec2 pt, const GObject* target) const;
    // The global rectangle the object covers (its axis-aligned bounds).
    Rect globalRect() const { return LocalToGlobalRect(Rect{0, 0, width_, height_}); }

    // -- events
    EventListener& onClick() { return disposed_ ? Sink() : onClick_; }
    EventListener& onTouchBegin() { return disposed_ ? Sink() : onTouchBegin_; }
    EventListener& onTouchMove() { return disposed_ ? Sink() : onTouchMove_; }
    EventListener& onTouchEnd() { return disposed_ ? Sink() : onTouchEnd_; }
    EventListener& onDragStart() { return disposed_ ? Sink() : onDragStart_; }
    EventListener& onDragMove() { return disposed_ ? Sink() : onDragMove_; }
    EventListener& onDragEnd() { return disposed_ ? Sink() : onDragEnd_; }
    EventListener& onDrop() { return disposed_ ? Sink() : onDrop_; }
    EventListener& onClickLink() { return disposed_ ? Sink() : onClickLink_; }
    EventListener& onSizeChanged() { return disposed_ ? Sink() : onSizeChanged_; }
    EventListener& onPositionChanged() { return disposed_ ? Sink() : onPositionChanged_; }
    EventListener* listener(EventType type);
    // What listeners of a disposed object are added to: always empty.
    static EventListener& Sink();
    // Whether a click on this object counts as handled (buttons always do).
    virtual bool listensClick() const { return !onClick_.isEmpty(); }
    // Runs this object's listener for the event (no bubbling).
    void DispatchEvent(EventType type, EventContext& context);

    // Drags the object with the pointer until it is released.
    void StartDrag(int touchId = -1);
    void StopDrag();
    bool dragging() const;

    // -- relations to the parent's size
    void AddRelation(RelationType type);
    void RemoveRelation(RelationType type);
    const std::vector<RelationType>& relations() const { return relations_; }
    // Called by the parent when its size changed by (dw, dh).
    void ApplyRelations(float dw, float dh);

    // -- gears (what controllers change per page)
    Gear* GetGear(GearType type);
    Gear* gear(GearType type) const { return gears_[static_cast<int>(type)].get(); }
    void HandleControllerChanged(Controller* c);
    bool gearLocked() const { return gearLocked_; }

    // -- tweens on properties; they end silently when the object is disposed
    GTweenerPtr TweenMove(Vec2 end, float duration);
    GTweenerPtr TweenMoveX(float end, float duration);
    GTweenerPtr TweenMoveY(float end, float duration);
    GTweenerPtr TweenScale(Vec2 end, float duration);
    GTweenerPtr TweenScaleX(float end, float duration);
    GTweenerPtr TweenScaleY(float end, float duration);
    GTweenerPtr TweenResize(Vec2 end, float duration);
    GTweenerPtr TweenFade(float end, float duration);
    GTweenerPtr TweenRotate(float end, float duration);

    // -- internal: drawing and hit tests
    virtual void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed);
    // Point in local space; true when this object (not a child) is hit there.
    virtual bool HitTestSelf(Vec2 local) const;
    // Brings layout up to date before drawing or hit testing.
    virtual void EnsureLayout() {}
    void SetParentInternal(GComponent* p) { parent_ = p; }
    void SetInitSize(float w, float h) { initSize_ = {w, h}; }

protected:
    virtual void HandleSizeChanged() {}
    virtual void HandlePositionChanged() {}
    virtual void HandleGrayedChanged() {}
    void UpdateGear(GearType type);

    std::string name_;
    std::string resourceURL_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    Vec2 initSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float alpha_ = 1;
    bool visible_ = true, gearVisible_ = true, touchable_ = true, grayed_ = false, draggable_ = false;
    int renderLayer_ = 0;
    bool disposed_ = false;
    bool gearLocked_ = false;
    GComponent* parent_ = nullptr;
    std::vector<RelationType> relations_;
    std::array<std::unique_ptr<Gear>, kGearCount> gears_;
    EventListener onClick_, onTouchBegin_, onTouchMove_, onTouchEnd_, onDragStart_, onDragMove_, onDragEnd_, onDrop_,
        onClickLink_, onSizeChanged_, onPositionChanged_;
};

}  // namespace gui
