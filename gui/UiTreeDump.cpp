/*
 * Flattens a live UI tree into one JSON array. Dump starts walk at the given root, and walk adds
 * an object before its children, handing down the path and the visibility so far. A null root
 * gives an empty array; Write saves the current root's dump as text.
 */
#include "gui/UiTreeDump.h"

#include "engine/Resources.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GLoader.h"
#include "gui/GRoot.h"

namespace gui {

namespace {
void walk(GObject* o, const std::string& parentPath, bool parentVisible, engine::Json& out) {
    // Siblings with the same name, or with none, share a path, so a path need not be unique.
    std::string path = parentPath + "/" + (o->name().empty() ? std::string("?") : o->name());
    // A shown button inside a hidden panel is reported as not visible.
    bool vis = parentVisible && o->internalVisible();
    Rect r = o->globalRect();
    engine::Json e;
    e["path"] = path;
    e["type"] = o->typeName();
    e["rect"] = {r.x, r.y, r.w, r.h};
    e["visible"] = vis;
    e["touchable"] = o->touchable();
    std::string t = o->text();
    if (!t.empty()) e["text"] = t;
    if (auto* c = dynamic_cast<GComponent*>(o)) {
        if (!c->controllers().empty()) {
            engine::Json pages = engine::Json::object();
            for (auto& ctl : c->controllers()) pages[ctl->name()] = ctl->selectedPage();
            e["controllers"] = pages;
        }
        out.push_back(e);
        for (auto& k : c->children()) walk(k.get(), path, vis, out);
        return;
    }
    if (auto* l = dynamic_cast<GLoader*>(o)) {
        e["url"] = l->url();
        out.push_back(e);
        // The loaded component is listed under the loader's own path, as a child would be.
        if (auto comp = l->component()) walk(comp.get(), path, vis, out);
        return;
    }
    out.push_back(e);
}
}  // namespace

engine::Json UiTreeDump::Dump(GObject* root) {
    engine::Json objects = engine::Json::array();
    if (root) walk(root, "", true, objects);
    return engine::Json{{"design", {720, 1280}}, {"objects", objects}};
}

bool UiTreeDump::Write(const std::string& file) {
    GRoot* r = GRoot::inst();
    if (!r) return false;
    return engine::WriteFile(file, Dump(r).dump(1));
}

}  // namespace gui
