#include "gui/UIPackage.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "gui/FontManager.h"
#include "gui/JsonFields.h"
#include "gui/PackageBuilder.h"
#include "gui/TextureCache.h"

namespace gui {

namespace fs = std::filesystem;
using engine::Json;

namespace {
std::vector<std::unique_ptr<UIPackage>>& registry() {
    static std::vector<std::unique_ptr<UIPackage>> list;
    return list;
}

// Removed packages stay in memory: objects made from them still point at their items.
std::vector<std::unique_ptr<UIPackage>>& retired() {
    static std::vector<std::unique_ptr<UIPackage>> list;
    return list;
}

// Drops trailing slashes so that "UI/Main/" and "UI/Main" count as the same package.
std::string normPath(std::string p) {
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}
}  // namespace

const std::vector<std::unique_ptr<UIPackage>>& UIPackage::packages() { return registry(); }

void UIPackage::Error(const std::string& msg) { errors_.push_back(msg); }

// Fills the package from its folder: images, movies and fonts listed in package.json first, then
// one component per other JSON file. Returns false only when package.json cannot be read or
// parsed; other problems go to errors_ and reading carries on.
bool UIPackage::Read(const std::string& assetPath) {
    assetPath_ = normPath(assetPath);
    fs::path folder = fs::path(engine::Resources::Root()) / assetPath_;
    folder_ = folder.string();
    // The folder name serves until, and unless, package.json gives a "name".
    name_ = folder.filename().string();
    std::error_code ec;
    fs::path pkgFile = folder / "package.json";
    auto text = engine::ReadFile(pkgFile.string());
    if (!text) {
        Error(assetPath_ + "/package.json: cannot be read");
        return false;
    }
    auto json = engine::ParseJson(*text, pkgFile.string());
    if (!json) {
        Error(assetPath_ + "/package.json: not valid JSON");
        return false;
    }
    // Built before "name" is read, so messages about package.json carry the folder name, while
    // those about component files further down carry the final name.
    std::string where = name_ + "/package.json";
    {
        JsonFields f(*json, where, &errors_);
        id_ = f.Str("id");
        if (id_.empty()) {
            f.Error("id", "missing (a package needs a stable id)");
            // The missing id is reported, but the folder name stands in so that lookups by id
            // still work.
            id_ = name_;
        }
        name_ = f.Str("name", name_);
        if (const Json* deps = f.Raw("dependencies")) {
            if (!deps->is_array()) f.Error("dependencies", "expected a list of package names");
            else
                for (auto& d : *deps)
                    if (d.is_string()) dependencies_.push_back(d.get<std::string>());
        }
        // items_ owns the item, while the two maps hold plain pointers to it; these stay valid as
        // the vector grows because the items live on the heap. On a duplicate the error is
        // recorded and the later item takes over the map entry; the earlier one remains in items_.
        auto addItem = [&](std::unique_ptr<PackageItem> item) {
            item->owner = this;
            if (byId_.count(item->id)) Error(where + ": duplicate item id \"" + item->id + "\" (" + item->name + ")");
            if (byName_.count(item->name)) Error(where + ": duplicate item name \"" + item->name + "\"");
            byId_[item->id] = item.get();
            byName_[item->name] = item.get();
            items_.push_back(std::move(item));
        };
        // Finds a file through Resources and returns an empty string when there is none. A given
        // path is used as it stands, without the package folder in front; with no path, the item's
        // key is looked up in that folder, so key "icon.png" in package "UI/Main" tries
        // "UI/Main/icon.png".
        auto resolve = [&](const std::string& rel, const std::string& fallbackName) -> std::string {
            std::string r = rel.empty() ? assetPath_ + "/" + fallbackName : rel;
            if (auto found = engine::Resources::Find(r)) return *found;
            return {};
        };
        if (const Json* images = f.Raw("images")) {
            if (!images->is_object()) f.Error("images", "expected an object of name: image");
            else
                for (auto it = images->begin(); it != images->end(); ++it) {
                    auto item = std::make_unique<PackageItem>();
                    item->type = PackageItemType::Image;
                    item->name = it.key();
                    std::string iw = where + ": images." + it.key();
                    std::string file;
                    // Short form: the value is just the file, and the key doubles as the id. The
                    // object form can also set id, size and scale9.
                    if (it.value().is_string()) {
                        item->id = it.key();
                        file = it.value().get<std::string>();
                    } else {
                        JsonFields imf(it.value(), iw, &errors_);
                        item->id = imf.Str("id", it.key());
                        file = imf.Str("file");
                        Vec2 sz = imf.V2("size", {0, 0});
                        item->size = sz;
                        if (const Json* s9 = imf.Raw("scale9")) {
                            // The size test comes before the conversion below, which reads exactly
                            // four numbers; anything else is reported and the item stays without
                            // scale9.
                            if (s9->is_array() && s9->size() == 4 && std::all_of(s9->begin(), s9->end(), [](const Json& v) { return v.is_number(); })) {
                                item->hasScale9 = true;
                                for (int k = 0; k < 4; ++k) item->scale9[k] = (*s9)[static_cast<size_t>(k)].get<float>();
                            } else {
                                imf.Error("scale9", "expected [left, top, right, bottom]");
                            }
                        }
                    }
                    item->file = resolve(file, it.key());
                    // A missing file is reported, yet the item is still added, with an empty file,
                    // so lookups by name or id find it.
                    if (item->file.empty()) {
                        Error(iw + ": missing image file \"" + (file.empty() ? assetPath_ + "/" + it.key() : file) + "\"");
                    } else if (item->size.x <= 0 || item->size.y <= 0) {
                        // One component at or below 0 is enough to replace both: a size of (100,
                        // 0) is dropped for the image's natural size.
                        Vec2 n = TextureCache::inst().NaturalSize(item->file);
                        if (n.x <= 0) Error(iw + ": image \"" + item->file + "\" cannot be read");
                        item->size = n;
                    }
                    addItem(std::move(item));
                }
        }
        if (const Json* movies = f.Raw("movies")) {
            if (!movies->is_object()) f.Error("movies", "expected an object of name: movie");
            else
                for (auto it = movies->begin(); it != movies->end(); ++it) {
                    std::string mw = where + ": movies." + it.key();
                    JsonFields mf(it.value(), mw, &errors_);
                    auto item = std::make_unique<PackageItem>();
                    item->type = PackageItemType::MovieClip;
                    item->name = it.key();
                    item->id = mf.Str("id", it.key());
                    item->interval = mf.Float("interval", 0.1f);
                    item->size = mf.V2("size", {0, 0});
                    if (const Json* fr = mf.Raw("frames"); fr && fr->is_array() && !fr->empty()) {
                        for (auto& e : *fr) {
                            std::string rel = e.is_string() ? e.get<std::string>() : "";
                            std::string file = resolve(rel, rel);
                            // Missing frames are reported and left out, so frames can be shorter
                            // than the list in the JSON.
                            if (file.empty()) Error(mw + ": missing image file \"" + rel + "\"");
                            else item->frames.push_back(file);
                        }
                    } else {
                        mf.Error("frames", "expected a list of image files");
                    }
                    // Without a usable size the first frame that was found decides; with no frames
                    // at all the size stays as read.
                    if ((item->size.x <= 0 || item->size.y <= 0) && !item->frames.empty())
                        item->size = TextureCache::inst().NaturalSize(item->frames[0]);
                    addItem(std::move(item));
                }
        }
        if (const Json* fonts = f.Raw("fonts")) {
            if (!fonts->is_object()) f.Error("fonts", "expected an object of name: file");
            else
                for (auto it = fonts->begin(); it != fonts->end(); ++it) {
                    auto item = std::make_unique<PackageItem>();
                    item->type = PackageItemType::Font;
                    item->name = item->id = it.key();
                    std::string rel = it.value().is_string() ? it.value().get<std::string>() : "";
                    // A path starting with "/" is taken as it is and checked for existence below;
                    // others go through resolve.
                    item->file = rel.size() && rel[0] == '/' ? rel : resolve(rel, it.key());
                    std::error_code e2;
                    // The font is registered under its key alone, without the package name, and
                    // only when the file exists. The item is added either way.
                    if (item->file.empty() || !fs::is_regular_file(item->file, e2)) Error(where + ": fonts." + it.key() + ": missing font file \"" + rel + "\"");
                    else FontManager::inst().RegisterFont(it.key(), item->file);
                    addItem(std::move(item));
                }
        }
    }
    // Components: every other JSON file of the folder, in name order.
    std::vector<fs::path> files;
    // Passing ec makes a folder that cannot be opened yield an empty range instead of an
    // exception. Subfolders are not searched.
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "package.json") files.push_back(e.path());
    // Directory order is unspecified; sorting makes item order, and with it which duplicate wins,
    // the same on each run.
    std::sort(files.begin(), files.end());
    for (auto& p : files) {
        std::string fname = name_ + "/" + p.filename().string();
        auto t = engine::ReadFile(p.string());
        auto j = t ? engine::ParseJson(*t, p.string()) : std::nullopt;
        // One bad component file is reported and skipped, and the others still load.
        if (!j || !j->is_object()) {
            Error(fname + ": not a JSON object");
            continue;
        }
        auto item = std::make_unique<PackageItem>();
        item->type = PackageItemType::Component;
        item->file = p.string();
        // The name falls back to the file name without its extension, and the id falls back to the
        // name, so "Shop.json" with neither field gets "Shop" for both.
        item->name = (*j).contains("name") && (*j)["name"].is_string() ? (*j)["name"].get<std::string>() : p.stem().string();
        item->id = (*j).contains("id") && (*j)["id"].is_string() ? (*j)["id"].get<std::string>() : item->name;
        // Moved only after name and id have been read from it; from here on the item's copy is
        // used.
        item->json = std::move(*j);
        if (item->json.contains("size")) {
            auto& s = item->json["size"];
            if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number()) item->size = {s[0].get<float>(), s[1].get<float>()};
        }
        item->owner = this;
        if (byId_.count(item->id)) Error(fname + ": duplicate item id \"" + item->id + "\"");
        if (byName_.count(item->name)) Error(fname + ": duplicate item name \"" + item->name + "\"");
        byId_[item->id] = item.get();
        byName_[item->name] = item.get();
        items_.push_back(std::move(item));
    }
    return true;
}

// Builds each component once and disposes it at once, just to collect the builder's messages in
// errors_. The ordinary create calls pass null there instead.
void UIPackage::Validate() {
    for (size_t i = 0; i < items_.size(); ++i) {
        PackageItem* it = items_[i].get();
        if (it->type != PackageItemType::Component) continue;
        GObjectPtr obj = PackageBuilder::Build(it, &errors_);
        if (obj) obj->Dispose();
    }
}

// Reads a package for the caller alone: it is not put in the registry, its dependencies are not
// loaded and its components are not test-built. Messages are appended to errors even when the
// result is null. Fonts found on the way are still registered with the FontManager.
std::unique_ptr<UIPackage> UIPackage::Load(const std::string& assetPath, std::vector<std::string>* errors) {
    auto pkg = std::unique_ptr<UIPackage>(new UIPackage());
    bool ok = pkg->Read(assetPath);
    if (errors) errors->insert(errors->end(), pkg->errors_.begin(), pkg->errors_.end());
    if (!ok) return nullptr;
    return pkg;
}

// Returns the package already registered under the same path, or reads and registers it. The
// pointer belongs to the registry. A non-null result can still have errors, which are logged.
UIPackage* UIPackage::AddPackage(const std::string& assetPath) {
    std::string p = normPath(assetPath);
    for (auto& pkg : registry())
        if (pkg->assetPath_ == p) return pkg.get();
    auto pkg = std::unique_ptr<UIPackage>(new UIPackage());
    if (!pkg->Read(p)) {
        for (auto& e : pkg->errors_) engine::Log::Error("gui: " + e);
        return nullptr;
    }
    // A shared id is reported but does not stop the registration; GetById then returns the package
    // added first.
    for (auto& other : registry())
        if (other->id_ == pkg->id_) pkg->Error(pkg->name_ + "/package.json: id \"" + pkg->id_ + "\" is also the id of package " + other->name_);
    UIPackage* raw = pkg.get();
    // Registered before its dependencies are loaded, which ends cycles: if A needs B and B needs
    // A, the inner call for A finds it in the registry and returns.
    registry().push_back(std::move(pkg));
    for (const std::string& d : raw->dependencies_) {
        // A bare name is taken to lie under UI, so "Common" becomes "UI/Common"; a name with a
        // slash is used as a full asset path.
        std::string dp = d.find('/') == std::string::npos ? "UI/" + d : d;
        if (!engine::Resources::IsSafeRelative(dp)) {
            raw->Error(raw->name_ + "/package.json: dependency \"" + d + "\" lies outside the assets folder");
            continue;
        }
        if (!AddPackage(dp)) raw->Error(raw->name_ + "/package.json: dependency \"" + d + "\" cannot be loaded");
    }
    size_t before = raw->errors_.size();
    (void)before;
    // Runs after the dependencies are loaded, so that their items can be found while components
    // are built.
    raw->Validate();
    for (auto& e : raw->errors_) engine::Log::Error("gui: " + e);
    return raw;
}

// The key may be a name, an id or an asset path. The first match is moved to the retired list and
// its emptied slot erased; an unknown key does nothing.
void UIPackage::RemovePackage(const std::string& key) {
    auto& list = registry();
    std::string p = normPath(key);
    for (size_t i = 0; i < list.size(); ++i) {
        UIPackage* pkg = list[i].get();
        if (pkg->name_ == key || pkg->id_ == key || pkg->assetPath_ == p) {
            retired().push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
    }
}

// The loop leaves null pointers behind, so the registry has to be cleared before anything searches
// it again.
void UIPackage::RemoveAllPackages() {
    for (auto& p : registry()) retired().push_back(std::move(p));
    registry().clear();
}

// With several packages of the same name, the one registered first is returned.
UIPackage* UIPackage::GetByName(const std::string& name) {
    for (auto& p : registry())
        if (p->name_ == name) return p.get();
    return nullptr;
}

UIPackage* UIPackage::GetById(const std::string& id) {
    for (auto& p : registry())
        if (p->id_ == id) return p.get();
    return nullptr;
}

PackageItem* UIPackage::GetItem(const std::string& itemId) const {
    auto it = byId_.find(itemId);
    return it == byId_.end() ? nullptr : it->second;
}

PackageItem* UIPackage::GetItemByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Tries the name first and then the id. Anything but a component gives a warning and null, since
// images, movies and fonts are not built this way.
GObjectPtr UIPackage::CreateObject(const std::string& resName) {
    PackageItem* it = GetItemByName(resName);
    if (!it) it = GetItem(resName);
    if (!it || it->type != PackageItemType::Component) {
        engine::Log::Warning("gui: package " + name_ + " has no component \"" + resName + "\"");
        return nullptr;
    }
    return PackageBuilder::Build(it, nullptr);
}

// The package is looked up by name before id, the reverse of the order used for URLs.
GObjectPtr UIPackage::CreateObject(const std::string& pkgName, const std::string& resName) {
    UIPackage* p = GetByName(pkgName);
    if (!p) p = GetById(pkgName);
    if (!p) {
        engine::Log::Warning("gui: no package \"" + pkgName + "\" for \"" + resName + "\"");
        return nullptr;
    }
    return p->CreateObject(resName);
}

PackageItem* UIPackage::GetItemByURL(const std::string& url) {
    if (url.rfind("ui://", 0) != 0) return nullptr;
    std::string rest = url.substr(5);
    size_t slash = rest.find('/');
    if (slash == std::string::npos) return nullptr;
    std::string pk = rest.substr(0, slash), item = rest.substr(slash + 1);
    UIPackage* p = GetById(pk);
    if (!p) p = GetByName(pk);
    if (!p) return nullptr;
    PackageItem* it = p->GetItem(item);
    return it ? it : p->GetItemByName(item);
}

GObjectPtr UIPackage::CreateObjectFromURL(const std::string& url) {
    PackageItem* it = GetItemByURL(url);
    if (!it || it->type != PackageItemType::Component) {
        engine::Log::Warning("gui: no component at " + url);
        return nullptr;
    }
    return PackageBuilder::Build(it, nullptr);
}

// Returns an empty string when the package or the item is unknown.
std::string UIPackage::GetItemURL(const std::string& pkgName, const std::string& resName) {
    UIPackage* p = GetByName(pkgName);
    if (!p) p = GetById(pkgName);
    if (!p) return {};
    PackageItem* it = p->GetItemByName(resName);
    if (!it) it = p->GetItem(resName);
    return it ? it->url() : std::string();
}

// Brings URLs written with names or ids to the one form url() gives, so they can be compared as
// strings. A URL that leads to no item comes back unchanged.
std::string UIPackage::NormalizeURL(const std::string& url) {
    PackageItem* it = GetItemByURL(url);
    return it ? it->url() : url;
}

}  // namespace gui
