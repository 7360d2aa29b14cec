/*
 * Turns the JSON of a package component into a tree of GUI objects. Build makes the component and
 * calls BuildChild for each entry in its children; a child of type component calls Build for the
 * item it names, so the two recurse, with depth counting the levels. Values are read through
 * JsonFields, so most mistakes add a message and building goes on with defaults. Order matters:
 * controllers come before children, whose gears look them up, and transitions come after children,
 * since their targets are checked against the finished tree.
 */
#include "gui/PackageBuilder.h"

#include <algorithm>

#include "engine/Log.h"
#include "gui/Controller.h"
#include "gui/EaseManager.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GList.h"
#include "gui/GLoader.h"
#include "gui/GMovieClip.h"
#include "gui/GProgressBar.h"
#include "gui/GTextField.h"
#include "gui/Gear.h"
#include "gui/JsonFields.h"
#include "gui/PackageItem.h"
#include "gui/ScrollPane.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace gui {

using engine::Json;

namespace {

PackageItem* findItem(PackageItem* owner, const std::string& ref) {
    if (ref.rfind("ui://", 0) == 0) return UIPackage::GetItemByURL(ref);
    if (PackageItem* pi = owner->owner->GetItemByName(ref)) return pi;
    return owner->owner->GetItem(ref);
}

// Shortens the path for messages to the last directory and the file: "assets/ui/shop.json" becomes
// "ui/shop.json". A path with fewer slashes is kept whole.
std::string fileName(PackageItem* item) {
    std::string f = item->file;
    size_t s = f.find_last_of('/');
    if (s != std::string::npos) {
        size_t s2 = f.find_last_of('/', s - 1);
        if (s2 != std::string::npos) return f.substr(s2 + 1);
    }
    return f;
}

// Finds a page by name first and by position second, so a page that is itself named "2" wins over
// the third page. With pages "up" and "down", the key "1" gives 1, while "2" is past the end and
// gives -1.
int pageIndex(const Controller& c, const std::string& key) {
    int i = c.GetPageIndex(key);
    if (i >= 0) return i;
    if (!key.empty() && std::all_of(key.begin(), key.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        int n = std::stoi(key);
        if (n < c.pageCount()) return n;
    }
    return -1;
}

// Links the object to controllers of its parent, one gear per kind of property. It reads the
// object's present state as the default, so the plain properties must be set before this is
// called.
void readGears(GObject* obj, GComponent* parent, JsonFields& f, std::vector<std::string>* errors) {
    const Json* g = f.Raw("gears");
    if (!g) return;
    JsonFields gf(*g, f.where() + ": gears", errors);
    // The position in this list is cast to GearType, so the order must follow that enum, and a new
    // gear kind needs a name here too.
    static const char* names[] = {"display", "xy", "size", "look", "text", "icon", "color"};
    for (int t = 0; t < kGearCount; ++t) {
        const Json* one = gf.Raw(names[t]);
        if (!one) continue;
        JsonFields of(*one, gf.where() + "." + names[t], errors);
        std::string cname = of.Str("controller");
        auto ctl = parent ? parent->GetController(cname) : nullptr;
        if (!ctl) {
            of.Error("controller", "no controller \"" + cname + "\" in this component");
            // Marks the other fields as read, so one missing controller does not also bring
            // "unknown field" messages.
            of.Raw("pages");
            of.Raw("values");
            continue;
        }
        Gear* gear = obj->GetGear(static_cast<GearType>(t));
        gear->SetController(ctl);
        // Must come before the values are read, as each page's value starts as a copy of
        // defaultValue.
        gear->CaptureDefault();
        // The display gear needs only a list of pages; the other gears hold a value for each page.
        if (t == 0) {
            const Json* pages = of.Raw("pages");
            if (!pages || !pages->is_array()) {
                of.Error("pages", "expected a list of pages");
                continue;
            }
            for (auto& p : *pages) {
                // A page may be given as a number; it is turned into text so that pageIndex can
                // handle both forms.
                std::string key = p.is_string() ? p.get<std::string>() : p.is_number_integer() ? std::to_string(p.get<int>()) : "";
                int i = pageIndex(*ctl, key);
                if (i < 0) of.Error("pages", "no page \"" + key + "\" in controller \"" + cname + "\"");
                else gear->pages.push_back(i);
            }
            continue;
        }
        const Json* values = of.Raw("values");
        if (!values || !values->is_object()) {
            of.Error("values", "expected an object of page: value");
            continue;
        }
        for (auto it = values->begin(); it != values->end(); ++it) {
            int i = pageIndex(*ctl, it.key());
            if (i < 0) {
                of.Error("values", "no page \"" + it.key() + "\" in controller \"" + cname + "\"");
                continue;
            }
            // Starting from the default lets a page name only what differs: a look with just
            // "alpha" keeps the object's own rotation, grayed and touchable.
            GearValue v = gear->defaultValue;
            const Json& val = it.value();
            std::string vw = of.where() + ".values." + it.key();
            switch (static_cast<GearType>(t)) {
                case GearType::XY:
                case GearType::Size:
                    if (val.is_array() && val.size() == 2 && val[0].is_number() && val[1].is_number())
                        v.v = {val[0].get<float>(), val[1].get<float>()};
                    else if (errors) errors->push_back(vw + ": expected [x, y]");
                    break;
                case GearType::Look: {
                    // A value that is not an object is reported by the reader itself, and the
                    // fields below then keep their defaults.
                    JsonFields lf(val, vw, errors);
                    v.alpha = lf.Float("alpha", v.alpha);
                    v.rotation = lf.Float("rotation", v.rotation);
                    v.grayed = lf.Bool("grayed", v.grayed);
                    v.touchable = lf.Bool("touchable", v.touchable);
                    break;
                }
                case GearType::Text:
                case GearType::Icon:
                    if (val.is_string()) v.s = val.get<std::string>();
                    else if (errors) errors->push_back(vw + ": expected a string");
                    break;
                case GearType::Color:
                    if (!val.is_string() || !Color::Parse(val.get<std::string>(), v.color))
                        if (errors) errors->push_back(vw + ": expected a colour");
                    break;
                case GearType::Display: break;
            }
            // After a value of the wrong type v is still the default, so that page shows the
            // object as it was built.
            gear->values[i] = v;
        }
    }
}

// Adds the named relations to the object. An unknown name or an entry that is not a string is
// reported, and the rest of the list still counts.
void readRelations(GObject* obj, JsonFields& f) {
    const Json* r = f.Raw("relations");
    if (!r) return;
    if (!r->is_array()) {
        f.Error("relations", "expected a list such as [\"width\", \"bottom\"]");
        return;
    }
    // The position is cast to RelationType, so the order must follow that enum.
    static const char* names[] = {"left", "right", "top", "bottom", "center", "middle", "width", "height"};
    for (auto& e : *r) {
        std::string s = e.is_string() ? e.get<std::string>() : "";
        bool ok = false;
        for (int i = 0; i < 8; ++i)
            if (s == names[i]) {
                obj->AddRelation(static_cast<RelationType>(i));
                ok = true;
            }
        // "size" is shorthand for width and height together and has no enum value of its own.
        if (s == "size") {
            obj->AddRelation(RelationType::Width);
            obj->AddRelation(RelationType::Height);
            ok = true;
        }
        if (!ok) f.Error("relations", "unknown relation \"" + s + "\"");
    }
}

// Reads the fields shared by "text" and "richtext"; the two differ only in the default for "ubb".
// The text itself is set later by BuildChild, once the format and the size are in place.
void readTextFormat(GTextField* t, JsonFields& f, bool rich) {
    TextFormat fmt;
    fmt.font = f.Str("font");
    fmt.size = f.Int("fontSize", 24);
    fmt.color = f.Col("color", Color::White());
    fmt.bold = f.Bool("bold", false);
    fmt.outline = f.Int("outline", 0);
    fmt.outlineColor = f.Col("outlineColor", Color{40, 24, 80, 255});
    fmt.align = static_cast<AlignType>(f.Enum("align", {"left", "center", "right"}, 0));
    fmt.valign = static_cast<VertAlignType>(f.Enum("valign", {"top", "middle", "bottom"}, 0));
    fmt.leading = f.Float("leading", 3);
    t->SetUbbEnabled(f.Bool("ubb", rich));
    t->SetSingleLine(f.Bool("singleLine", false));
    // Has does not mark the field as read; BuildChild reads "size" itself later.
    bool hasSize = f.Has("size");
    // Without a size the field fits itself to its text in both directions (1); with one it keeps
    // the given box (0), unless "autoSize" says otherwise.
    t->SetAutoSize(static_cast<AutoSizeType>(f.Enum("autoSize", {"none", "both", "height", "shrink"}, hasSize ? 0 : 1)));
    t->SetTextFormat(fmt);
}

// Builds the transitions of a component whose children are already added, as each key frame's
// target is looked up among them.
void readTransitions(GComponent* comp, JsonFields& f, std::vector<std::string>* errors) {
    const Json* list = f.Raw("transitions");
    if (!list) return;
    if (!list->is_array()) {
        f.Error("transitions", "expected a list");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        JsonFields tf((*list)[i], f.where() + ": transitions[" + std::to_string(i) + "]", errors);
        auto tr = std::make_shared<Transition>(comp, tf.Str("name"));
        if (tr->name().empty()) tf.Error("name", "missing");
        tr->autoPlay = tf.Bool("autoPlay", false);
        const Json* items = tf.Raw("items");
        if (!items || !items->is_array()) {
            tf.Error("items", "expected a list of key frames");
            // A transition without a list of items is reported and not added to the component.
            continue;
        }
        for (size_t k = 0; k < items->size(); ++k) {
            JsonFields kf((*items)[k], tf.where() + ".items[" + std::to_string(k) + "]", errors);
            TransitionItem it;
            it.time = kf.Float("time", 0);
            it.duration = kf.Float("duration", 0);
            it.target = kf.Str("target");
            // The type must be read before the values, because readVal picks the JSON form from
            // it. The order of the names follows TransitionActionType.
            it.type = static_cast<TransitionActionType>(
                kf.Enum("type", {"xy", "size", "scale", "alpha", "rotation", "visible", "color", "transition"}, 0));
            std::string ease = kf.Str("ease", "quadOut");
            if (!EaseManager::Parse(ease, it.ease)) kf.Error("ease", "unknown ease \"" + ease + "\"");
            // Returns whether the key was present, not whether its value was good. For visible and
            // transition frames the value goes to it.visible or it.nested, and out is left alone.
            auto readVal = [&](const char* key, TweenValue& out) -> bool {
                if (!kf.Has(key)) return false;
                switch (it.type) {
                    case TransitionActionType::XY:
                    case TransitionActionType::Size:
                    case TransitionActionType::Scale: out = TweenValue(kf.V2(key, {})); break;
                    case TransitionActionType::Alpha:
                    case TransitionActionType::Rotation: out = TweenValue(kf.Float(key, 0)); break;
                    case TransitionActionType::Color: out = TweenValue(kf.Col(key, Color::White())); break;
                    case TransitionActionType::Visible: it.visible = kf.Bool(key, true); break;
                    case TransitionActionType::Transition: it.nested = kf.Str(key); break;
                }
                return true;
            };
            bool hasValue = readVal("value", it.to);
            it.hasFrom = readVal("from", it.from);
            // "value" and "to" both fill the end value; "to" is read second and so wins when both
            // are given.
            bool hasTo = readVal("to", it.to);
            if (!hasValue && !hasTo) kf.Error("value", "a key frame needs \"value\" or \"to\"");
            if (it.duration > 0 && it.type != TransitionActionType::Visible && it.type != TransitionActionType::Transition && !hasTo && hasValue)
                it.duration = it.duration;  // a "value" with a duration tweens from the current value
            // An empty target is accepted without a lookup; a name that is not found is reported,
            // but the key frame is still added.
            if (!it.target.empty() && !comp->GetChildByPath(it.target)) kf.Error("target", "no child \"" + it.target + "\"");
            tr->items.push_back(it);
        }
        comp->AddTransition(tr);
    }
}

}  // namespace

// Makes one child from its JSON entry. The type decides the class, the fields special to it and
// the default size; then come the properties common to all objects, overrides for nested
// components, text and list content, and finally the gears. Even a bad entry gives an object, so
// the rest of its fields can still be checked.
GObjectPtr PackageBuilder::BuildChild(PackageItem* owner, GComponent* parent, const void* jp, const std::string& where,
                                      std::vector<std::string>* errors, int depth) {
    // jp must point to an engine::Json; the void pointer carries no check of its own.
    const Json& j = *static_cast<const Json*>(jp);
    JsonFields f(j, where, errors);
    std::string type = f.Str("type", "component");
    GObjectPtr obj;
    std::string src = f.Str("src");
    // Used when the entry has no "size". Images, movie clips and nested components replace it with
    // their own size.
    Vec2 defSize{100, 100};
    if (type == "image") {
        auto img = std::make_shared<GImage>();
        PackageItem* pi = findItem(owner, src);
        // A missing image is reported, and the object stays in the tree without an item, at the
        // default size of 100 x 100.
        if (!pi || pi->type != PackageItemType::Image) f.Error("src", "no image \"" + src + "\"");
        else {
            img->SetItem(pi);
            defSize = pi->size;
        }
        img->SetColor(f.Col("color", Color::White()));
        if (const Json* fill = f.Raw("fill")) {
            JsonFields ff(*fill, where + ": fill", errors);
            img->SetFillMethod(static_cast<FillMethod>(
                ff.Enum("method", {"none", "horizontal", "vertical", "radial90", "radial180", "radial360"}, 0)));
            img->SetFillOrigin(ff.Int("origin", 0));
            img->SetFillClockwise(ff.Bool("clockwise", true));
            img->SetFillAmount(ff.Float("amount", 1));
        }
        obj = img;
    } else if (type == "movieclip") {
        auto mc = std::make_shared<GMovieClip>();
        PackageItem* pi = findItem(owner, src);
        if (!pi || pi->type != PackageItemType::MovieClip) f.Error("src", "no movie \"" + src + "\"");
        else {
            mc->SetItem(pi);
            defSize = pi->size;
        }
        mc->SetPlaying(f.Bool("playing", true));
        mc->SetFrame(f.Int("frame", 0));
        // Set only when given, so that otherwise the clip keeps the interval it already has.
        if (f.Has("interval")) mc->SetInterval(f.Float("interval", 0.1f));
        mc->SetColor(f.Col("color", Color::White()));
        obj = mc;
    } else if (type == "graph") {
        auto g = std::make_shared<GGraph>();
        g->SetShape(static_cast<ShapeType>(f.Enum("shape", {"empty", "rect", "roundRect", "ellipse", "polygon", "line"}, 1)));
        g->SetFillColor(f.Col("color", Color::White()));
        g->SetStrokeColor(f.Col("stroke", Color::Black()));
        g->SetStrokeWidth(f.Float("strokeWidth", 0));
        g->SetCornerRadius(f.Float("radius", 0));
        // A bad point is reported and left out; the good ones are still used, in their order.
        if (const Json* pts = f.Raw("points")) {
            std::vector<Vec2> v;
            if (pts->is_array())
                for (auto& p : *pts)
                    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) v.push_back({p[0].get<float>(), p[1].get<float>()});
                    else f.Error("points", "expected a list of [x, y]");
            else
                f.Error("points", "expected a list of [x, y]");
            g->SetPoints(v);
        }
        obj = g;
    } else if (type == "text" || type == "richtext") {
        auto t = std::make_shared<GTextField>();
        readTextFormat(t.get(), f, type == "richtext");
        // A text field without a size starts from nothing, matching the automatic sizing that
        // readTextFormat picks in that case.
        defSize = {0, 0};
        obj = t;
    } else if (type == "loader") {
        auto l = std::make_shared<GLoader>();
        l->SetFill(static_cast<LoaderFillType>(
            f.Enum("fill", {"none", "scale", "scaleMatchHeight", "scaleMatchWidth", "scaleFree", "scaleNoBorder"}, 0)));
        l->SetAlign(static_cast<AlignType>(f.Enum("align", {"left", "center", "right"}, 0)));
        l->SetVerticalAlign(static_cast<VertAlignType>(f.Enum("valign", {"top", "middle", "bottom"}, 0)));
        l->SetColor(f.Col("color", Color::White()));
        l->SetPlaying(f.Bool("playing", true));
        bool autoSize = f.Bool("autoSize", false);
        std::string url = f.Str("url");
        // Only package URLs are checked here; any other text is passed on as it is. The URL is set
        // even after a message.
        if (!url.empty() && url.rfind("ui://", 0) == 0 && !UIPackage::GetItemByURL(url)) f.Error("url", "no item " + url);
        l->SetURL(url);
        l->SetAutoSize(autoSize);
        obj = l;
    } else if (type == "list") {
        auto l = std::make_shared<GList>();
        l->SetLayout(static_cast<ListLayoutType>(
            f.Enum("layout", {"column", "row", "flowHorizontal", "flowVertical", "pagination"}, 0)));
        // The reference may be a name in the same package, but the list is given the item's full
        // URL, which does not depend on the owner.
        std::string item = f.Str("item");
        if (!item.empty()) {
            PackageItem* pi = findItem(owner, item);
            if (!pi || pi->type != PackageItemType::Component) f.Error("item", "no component \"" + item + "\"");
            else l->SetDefaultItem(pi->url());
        }
        l->SetLineGap(f.Float("lineGap", 0));
        l->SetColumnGap(f.Float("columnGap", 0));
        l->SetLineCount(f.Int("lineCount", 0));
        l->SetColumnCount(f.Int("columnCount", 0));
        l->selectionMode = static_cast<ListSelectionMode>(f.Enum("selectionMode", {"single", "none"}, 0));
        int ov = f.Enum("overflow", {"visible", "hidden", "scroll"}, 2);
        // Rows and pagination scroll sideways by default (1), the other layouts vertically (0).
        int sc = f.Enum("scroll", {"vertical", "horizontal", "both"},
                        l->layout() == ListLayoutType::SingleRow || l->layout() == ListLayoutType::Pagination ? 1 : 0);
        l->SetOverflow(static_cast<OverflowType>(ov), static_cast<ScrollType>(sc));
        if (ov != 2) l->SetOverflow(OverflowType::Scroll, static_cast<ScrollType>(sc));  // lists always scroll
        if (auto* sp = l->scrollPane()) sp->pageMode = f.Bool("pageMode", l->layout() == ListLayoutType::Pagination);
        obj = l;
    } else if (type == "component") {
        PackageItem* pi = findItem(owner, src);
        if (!pi || pi->type != PackageItemType::Component) {
            f.Error("src", "no component \"" + src + "\"");
            // An empty component takes the place of the missing one, so the fields below are still
            // read and not reported as unknown.
            obj = std::make_shared<GComponent>();
        } else if (depth > 16) {
            // depth grows by one with each nested Build. A component that contains itself
            // therefore stops at depth 17 with an empty component, instead of recursing until the
            // stack runs out.
            f.Error("src", "components nest too deep (does \"" + src + "\" contain itself?)");
            obj = std::make_shared<GComponent>();
        } else {
            // The null list drops messages from inside the nested component; otherwise one mistake
            // there would be repeated at each place that uses it. Only problems in this entry go
            // to errors.
            obj = Build(pi, nullptr, depth + 1);
            if (!obj) obj = std::make_shared<GComponent>();
            // Without a "size" in this entry the nested component keeps the size from its own
            // definition.
            defSize = obj->size();
        }
    } else {
        f.Error("type", "unknown type \"" + type + "\"");
        obj = std::make_shared<GComponent>();
    }

    obj->SetName(f.Str("name"));
    // An authored size wins over the default chosen above and also becomes the initial size.
    Vec2 sz = f.V2("size", defSize);
    obj->SetSize(sz.x, sz.y);
    obj->SetInitSize(sz.x, sz.y);
    Vec2 xy = f.V2("xy", {0, 0});
    Vec2 pv = f.V2("pivot", {0, 0});
    obj->SetPivot(pv.x, pv.y, f.Bool("anchor", false));
    obj->SetXY(xy.x, xy.y);
    Vec2 sc = f.V2("scale", {1, 1});
    obj->SetScale(sc.x, sc.y);
    obj->SetRotation(f.Float("rotation", 0));
    obj->SetAlpha(f.Float("alpha", 1));
    obj->SetVisible(f.Bool("visible", true));
    obj->SetTouchable(f.Bool("touchable", true));
    obj->SetGrayed(f.Bool("grayed", false));
    obj->SetDraggable(f.Bool("draggable", false));
    obj->SetRenderLayer(f.Int("layer", 0));
    readRelations(obj.get(), f);

    // Overrides of a nested component's own values.
    if (auto* c = dynamic_cast<GComponent*>(obj.get())) {
        if (f.Has("title")) c->SetText(f.Str("title"));
        if (f.Has("icon")) c->SetIcon(f.Str("icon"));
        if (auto* b = dynamic_cast<GButton*>(c)) {
            if (f.Has("selected")) b->SetSelected(f.Bool("selected", false));
            if (f.Has("relatedController")) {
                std::string cn = f.Str("relatedController");
                // The controller belongs to the parent, not to the button, which is why parent
                // must already have its controllers.
                auto ctl = parent->GetController(cn);
                if (!ctl) f.Error("relatedController", "no controller \"" + cn + "\" in this component");
                b->SetRelatedController(ctl, f.Str("relatedPage"));
            }
        }
        if (auto* p = dynamic_cast<GProgressBar*>(c)) {
            // The maximum is set before the value, so the value is applied against the new range.
            if (f.Has("max")) p->SetMax(f.Float("max", 100));
            if (f.Has("value")) p->SetValue(f.Float("value", 0));
        }
        // Chooses the starting pages of the nested component's own controllers, as in {"tab":
        // "1"}. The page must be a string, holding a name or a position; a pair that cannot be
        // matched is reported and leaves that controller as it was.
        if (const Json* pages = f.Raw("pages")) {
            if (!pages->is_object()) f.Error("pages", "expected an object of controller: page");
            else
                for (auto it = pages->begin(); it != pages->end(); ++it) {
                    auto ctl = c->GetController(it.key());
                    std::string page = it.value().is_string() ? it.value().get<std::string>() : "";
                    int i = ctl ? pageIndex(*ctl, page) : -1;
                    if (i < 0) f.Error("pages", "no controller page " + it.key() + " = \"" + page + "\"");
                    else ctl->SetSelectedIndex(i);
                }
        }
    }
    // Only text fields read "text"; on another type the field stays unread and is reported as
    // unknown.
    if (auto* t = dynamic_cast<GTextField*>(obj.get())) t->SetText(f.Str("text"));
    if (auto* l = dynamic_cast<GList*>(obj.get())) {
        bool virt = f.Bool("virtual", false);
        // The list is made virtual before its items and item count are applied.
        if (virt) l->SetVirtual();
        if (const Json* items = f.Raw("items")) {
            if (!items->is_array()) f.Error("items", "expected a list of items");
            else
                for (size_t i = 0; i < items->size(); ++i) {
                    JsonFields itf((*items)[i], where + ": items[" + std::to_string(i) + "]", errors);
                    std::string url = itf.Str("item");
                    if (!url.empty()) {
                        PackageItem* pi = findItem(owner, url);
                        // A reference that is not found becomes an empty URL, the same as an entry
                        // that names no item.
                        url = pi ? pi->url() : std::string();
                    }
                    GObjectPtr it = l->AddItemFromPool(url);
                    if (!it) {
                        itf.Error("item", "cannot make the item (is the list's \"item\" set?)");
                        // The failed entry is skipped, and the entries after it are still added.
                        continue;
                    }
                    // Like the overrides above, these touch only what is given, so an item keeps
                    // its own title and icon otherwise.
                    if (itf.Has("name")) it->SetName(itf.Str("name"));
                    if (itf.Has("title")) it->SetText(itf.Str("title"));
                    if (itf.Has("icon")) it->SetIcon(itf.Str("icon"));
                }
        }
        // Applied after the listed items, so when both are given the count has the last word.
        if (f.Has("numItems")) l->SetNumItems(f.Int("numItems", 0));
    }
    // Comes last, so the defaults captured by the gears include the size, position, text and icon
    // set above.
    if (parent) readGears(obj.get(), parent, f, errors);
    return obj;
}

// Builds a whole component from its package item, or returns null when item is null or of another
// type. The steps run in a fixed order: own properties, controllers, children, gears, the button
// or progress part, then transitions. A null errors list builds without collecting messages.
GObjectPtr PackageBuilder::Build(PackageItem* item, std::vector<std::string>* errors, int depth) {
    if (!item || item->type != PackageItemType::Component) return nullptr;
    const Json& j = item->json;
    std::string where = fileName(item) + ": component " + item->name;
    // This reader lives until the function returns and then reports the fields not read, so a new
    // field must be read on each path, even where it has no use.
    JsonFields f(j, where, errors);
    // Both are read only to mark them as known; the name used below comes from the package item.
    f.Raw("id");
    f.Raw("name");
    // "label" has no class of its own and builds a plain GComponent, as "component" does.
    int ext = f.Enum("extends", {"component", "button", "progressbar", "label"}, 0);
    std::shared_ptr<GComponent> comp;
    switch (ext) {
        case 1: comp = std::make_shared<GButton>(); break;
        case 2: comp = std::make_shared<GProgressBar>(); break;
        default: comp = std::make_shared<GComponent>(); break;
    }
    comp->SetName(item->name);
    comp->SetResourceURL(item->url());
    Vec2 sz = f.V2("size", {100, 100});
    comp->SetSize(sz.x, sz.y);
    comp->SetInitSize(sz.x, sz.y);
    Vec2 pv = f.V2("pivot", {0, 0});
    comp->SetPivot(pv.x, pv.y, f.Bool("anchor", false));
    comp->SetOpaque(f.Bool("opaque", true));
    comp->SetTouchable(f.Bool("touchable", true));
    comp->SetVisible(f.Bool("visible", true));
    comp->SetAlpha(f.Float("alpha", 1));
    comp->SetGrayed(f.Bool("grayed", false));
    int ov = f.Enum("overflow", {"visible", "hidden", "scroll"}, 0);
    int sc = f.Enum("scroll", {"vertical", "horizontal", "both"}, 0);
    comp->SetOverflow(static_cast<OverflowType>(ov), static_cast<ScrollType>(sc));
    // Without a scroll pane the field has no effect, but it is still marked as read.
    if (comp->scrollPane()) comp->scrollPane()->pageMode = f.Bool("pageMode", false);
    else f.Raw("pageMode");

    // Remembers the controllers in order, so that their gears can be applied once the children,
    // which hold those gears, exist.
    std::vector<std::pair<std::shared_ptr<Controller>, int>> initial;
    if (const Json* ctls = f.Raw("controllers")) {
        if (!ctls->is_array()) f.Error("controllers", "expected a list");
        else
            for (size_t i = 0; i < ctls->size(); ++i) {
                JsonFields cf((*ctls)[i], where + ": controllers[" + std::to_string(i) + "]", errors);
                auto c = comp->AddController(cf.Str("name"));
                if (c->name().empty()) cf.Error("name", "missing");
                if (const Json* pages = cf.Raw("pages"); pages && pages->is_array()) {
                    // A page that is not a string is named by its JSON text, so the number 3
                    // becomes the page "3".
                    for (auto& p : *pages) c->AddPage(p.is_string() ? p.get<std::string>() : p.dump());
                } else {
                    cf.Error("pages", "expected a list of page names");
                }
                // A controller gets at least one page, which keeps index 0 valid for the selection
                // below.
                if (c->pageCount() == 0) c->AddPage("0");
                int sel = 0;
                if (const Json* s = cf.Raw("selected")) {
                    if (s->is_number_integer()) sel = s->get<int>();
                    else if (s->is_string()) sel = std::max(0, c->GetPageIndex(s->get<std::string>()));
                    // Catches positions outside the list: with two pages, 2 or -1 is reported and
                    // page 0 is used.
                    if (sel < 0 || sel >= c->pageCount()) {
                        cf.Error("selected", "no such page");
                        sel = 0;
                    }
                }
                // There are no children to update yet, so the page is only stored here;
                // ApplyController brings it to the gears after the children are added.
                c->SetSelectedIndexSilently(sel);
                initial.push_back({c, sel});
            }
    }
    if (const Json* kids = f.Raw("children")) {
        if (!kids->is_array()) f.Error("children", "expected a list");
        else
            for (size_t i = 0; i < kids->size(); ++i) {
                const Json& kj = (*kids)[i];
                // Read straight from the JSON, as the name only makes messages easier to place, as
                // in children[2] "buy". BuildChild reads the field again and marks it as used.
                std::string nm = kj.is_object() && kj.contains("name") && kj["name"].is_string() ? kj["name"].get<std::string>() : "";
                std::string w = where + ": children[" + std::to_string(i) + "]" + (nm.empty() ? "" : " \"" + nm + "\"");
                // The child is not yet in the tree, so the component is passed as the parent for
                // controller lookups. depth is passed unchanged; it grows only when a nested
                // component is built.
                GObjectPtr child = BuildChild(item, comp.get(), &kj, w, errors, depth);
                if (child) comp->AddChild(child);
            }
    }
    // Gears take the authored pages.
    for (auto& [c, sel] : initial) comp->ApplyController(c.get());

    // Runs after the gears have been applied, so the button's own settings come on top of the
    // starting pages.
    if (auto* b = dynamic_cast<GButton*>(comp.get())) {
        if (const Json* bj = f.Raw("button")) {
            JsonFields bf(*bj, where + ": button", errors);
            b->SetMode(static_cast<ButtonMode>(bf.Enum("mode", {"common", "check", "radio"}, 0)));
            // Title and icon are set only when given, while the fields after them always get a
            // value, with a default if absent.
            if (bf.Has("title")) b->SetTitle(bf.Str("title"));
            if (bf.Has("icon")) b->SetIcon(bf.Str("icon"));
            b->SetSelected(bf.Bool("selected", false));
            b->downEffectScale = bf.Float("downScale", 0.94f);
            b->sound = bf.Str("sound");
        }
        // One press and release, after the mode and selection are known; the button is left
        // released.
        b->SetPressed(true);
        b->SetPressed(false);
    } else if (f.Has("button")) {
        // Marks the field as read, so the message below is the only one about it.
        f.Raw("button");
        f.Error("button", "only for \"extends\": \"button\"");
    }
    if (auto* p = dynamic_cast<GProgressBar*>(comp.get())) {
        if (const Json* pj = f.Raw("progress")) {
            JsonFields pf(*pj, where + ": progress", errors);
            // The range goes first and the value last, so the value is applied to the final range
            // and title type.
            p->SetMin(pf.Float("min", 0));
            p->SetMax(pf.Float("max", 100));
            p->SetTitleType(static_cast<ProgressTitleType>(pf.Enum("titleType", {"percent", "valueAndMax", "value", "max"}, 0)));
            p->SetValue(pf.Float("value", 50));
        } else {
            // With no "progress" part the bar starts at 50, the same value as a part that leaves
            // "value" out.
            p->SetValue(50);
        }
    }
    readTransitions(comp.get(), f, errors);
    // Started only after all transitions have been added, so one that plays at once can rely on
    // the others being there.
    for (auto& t : comp->transitions())
        if (t->autoPlay) t->Play();
    return comp;
}

}  // namespace gui
