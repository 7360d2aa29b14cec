/*
 * Helpers that place UI objects, convert their points and set their texts. The Local2Global
 * overloads work out a point in the parent's space and hand it to LocalToGlobal, which does the
 * mapping and the optional scaling to design pixels. A null object is accepted throughout and
 * leads to a no-op or a plain default result.
 */
#include "framework/ui/GObjectExtension.h"

#include "framework/boot/AppParam.h"
#include "framework/lang/MutilLge.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"
#include "gui/GRoot.h"

namespace {
Vector2 toV(gui::Vec2 p) { return {p.x, p.y}; }
}  // namespace

void MakeFullScreen(const GObjectRef& o) {
    if (!o) return;
    o->SetSize(static_cast<float>(AppParam::GUIBaseWidth()), static_cast<float>(AppParam::GUIBaseHeight()));
}

Vector2 LocalToGlobal(const GObjectRef& o, Vector2 pt, bool isFit) {
    if (!o) return pt;
    // With the pivot as anchor, local points are counted from the pivot, so its offset is added
    // before mapping.
    if (o->pivotAsAnchor()) {
        pt.x += o->width() * o->pivotX();
        pt.y += o->height() * o->pivotY();
    }
    gui::Vec2 p = o->LocalToScreen({pt.x, pt.y});
    if (isFit) {
        float s = gui::GRoot::contentScaleFactor();
        // A screen x of 300 at scale 1.5 becomes 200; a scale of zero or less leaves the point
        // undivided.
        if (s > 0) {
            p.x /= s;
            p.y /= s;
        }
    }
    return toV(p);
}

Vector2 Local2Global(const GObjectRef& o, bool isFit) {
    if (!o) return {};
    auto parent = o->parent();
    // Without a parent there is no space to map from; the position is kept.
    if (!parent) return {o->x(), o->y()};
    return LocalToGlobal(parent, {o->x() - parent->pivotX() * parent->width(), o->y() - parent->pivotY() * parent->height()},
                         isFit);
}

Vector2 Local2Global(const GObjectRef& o, bool isFit, bool isPivotCenter) {
    if (!o) return {};
    auto parent = o->parent();
    if (!parent) return {o->x(), o->y()};
    float x = o->x(), y = o->y();
    // An object at x 20 with width 100 is measured from 70, its middle, when its pivot is not the
    // centre.
    if (!isPivotCenter) {
        x += o->width() / 2;
        y += o->height() / 2;
    }
    return LocalToGlobal(parent, {x - parent->pivotX() * parent->width(), y - parent->pivotY() * parent->height()}, isFit);
}

Vector2 Local2Root(const GObjectRef& o) {
    if (!o) return {};
    auto parent = o->parent();
    if (!parent) return {o->x() + o->width() / 2, o->y()};
    return toV(parent->LocalToRoot({o->x() + o->width() / 2, o->y()}));
}

bool SetPivot(const GObjectRef& o, float xv, float yv, bool asAnchor) {
    if (!o) return false;
    if (xv == o->pivotX() && yv == o->pivotY() && asAnchor == o->pivotAsAnchor()) return false;
    o->SetPivot(xv, yv, asAnchor);
    return true;
}

void _MText(const GObjectRef& o, const std::string& value) {
    if (!o) return;
    if (value.empty()) {
        o->SetText(value);
        return;
    }
    o->SetText(MutilLge::GetValue(value).value_or(std::string()));
}

void MTextFormat(const GObjectRef& o, const std::string& value, const std::vector<std::string>& v) {
    if (!o) return;
    auto s = MutilLge::GetValue(value);
    // A missing or empty translation makes the key itself the format, whereas _MText shows an
    // empty text on a miss.
    const std::string& format = (s && !s->empty()) ? *s : value;
    o->SetText(StringFormat::Format(format, v));
}

void Top(const GObjectRef& o) {
    if (!o) return;
    if (auto p = o->parent()) p->SetChildIndex(o, p->numChildren());
}

void Bottom(const GObjectRef& o) {
    if (!o) return;
    if (auto p = o->parent()) p->SetChildIndex(o, 0);
}
