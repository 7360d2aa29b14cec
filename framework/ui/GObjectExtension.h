#pragma once
// Operations the windows use on every UI object: design-space sizes and
// points, a pivot setter that reports a change, and texts set through the
// language lookup.
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/util/StringFormat.h"

namespace gui { class GObject; }
using GObjectRef = std::shared_ptr<gui::GObject>;

// Size = the usable screen in design pixels.
void MakeFullScreen(const GObjectRef& o);
// A local point in screen space; in design pixels when isFit.
Vector2 LocalToGlobal(const GObjectRef& o, Vector2 pt, bool isFit);
// The object's position in its parent as a screen point.
Vector2 Local2Global(const GObjectRef& o, bool isFit);
// As above from the object's centre unless isPivotCenter; without a parent, (x, y).
Vector2 Local2Global(const GObjectRef& o, bool isFit, bool isPivotCenter);
// The object's top-centre in the toolkit root's coordinates.
Vector2 Local2Root(const GObjectRef& o);
// False, with nothing changed, when the pivot is already this one.
bool SetPivot(const GObjectRef& o, float xv, float yv, bool asAnchor);
// Text = the localised text of the key (empty for an empty key or a miss).
void _MText(const GObjectRef& o, const std::string& value);
// Text = the localised format (or the key itself) filled with the arguments.
void MTextFormat(const GObjectRef& o, const std::string& value, const std::vector<std::string>& v);
template <class... Args>
void MTextFormat(const GObjectRef& o, const std::string& value, const Args&... args) {
    MTextFormat(o, value, std::vector<std::string>{StringFormat::ToText(args)...});
}
// Front / back child of its parent.
void Top(const GObjectRef& o);
void Bottom(const GObjectRef& o);
