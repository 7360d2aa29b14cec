/*
 * Gathers package problems as lines of text: the errors each package noted while loading, ids used
 * by two folders, and names that registered expectations cannot find. Expectations sit in one
 * process-wide list, so they must be registered before CheckAll runs. CheckAll reads the packages
 * first and then builds each expected component to try its look-ups. An empty result means nothing
 * was found wrong.
 */
#include "gui/PackageChecker.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/Resources.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace gui {

namespace fs = std::filesystem;

namespace {
// Built on first use, so Expect can be called from another file's static initialiser, whatever the
// initialisation order.
std::vector<ComponentExpectation>& list() {
    static std::vector<ComponentExpectation> l;
    return l;
}

// "path:name" -> the component at path (or the root) and the name.
std::shared_ptr<GComponent> owner(const std::shared_ptr<GComponent>& root, const std::string& spec, std::string& name) {
    // The last colon splits: "_CoinBtn:gone" looks for "gone" in the child "_CoinBtn", while a
    // plain "tab" is looked for in the root.
    size_t colon = spec.rfind(':');
    if (colon == std::string::npos) {
        name = spec;
        return root;
    }
    name = spec.substr(colon + 1);
    auto o = root->GetChildByPath(spec.substr(0, colon));
    // A null here makes the caller report the whole spec as missing, so a wrong path and a wrong
    // name read the same.
    return o ? o->asCom() : nullptr;
}
}  // namespace

void PackageChecker::Expect(ComponentExpectation e) { list().push_back(std::move(e)); }
void PackageChecker::ClearExpectations() { list().clear(); }
const std::vector<ComponentExpectation>& PackageChecker::expectations() { return list(); }

std::vector<std::string> PackageChecker::CheckExpectation(const ComponentExpectation& e) {
    std::vector<std::string> out;
    std::string where = e.package + "/" + e.component;
    if (!UIPackage::GetByName(e.package) && !UIPackage::AddPackage("UI/" + e.package)) {
        out.push_back(where + ": package " + e.package + " cannot be loaded");
        // Stops here, so an unloadable package gives one line instead of one for each name in it.
        return out;
    }
    auto obj = UIPackage::CreateObject(e.package, e.component);
    auto comp = obj ? obj->asCom() : nullptr;
    if (!comp) {
        out.push_back(where + ": no component " + e.component);
        return out;
    }
    for (auto& c : e.children)
        if (!comp->GetChildByPath(c)) out.push_back(where + ": missing child \"" + c + "\"");
    for (auto& spec : e.controllers) {
        std::string name;
        auto o = owner(comp, spec, name);
        if (!o || !o->GetController(name)) out.push_back(where + ": missing controller \"" + spec + "\"");
    }
    for (auto& spec : e.transitions) {
        std::string name;
        auto o = owner(comp, spec, name);
        if (!o || !o->GetTransition(name)) out.push_back(where + ": missing transition \"" + spec + "\"");
    }
    // The component was built only for these look-ups, so it is disposed once the last one is
    // done.
    comp->Dispose();
    return out;
}

std::vector<std::string> PackageChecker::CheckAll(const std::string& uiFolder) {
    std::vector<std::string> out;
    fs::path dir = fs::path(engine::Resources::Root()) / uiFolder;
    std::error_code ec;
    std::vector<std::string> names;
    // With ec, a folder that cannot be opened yields no entries instead of throwing.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_directory() && fs::exists(e.path() / "package.json")) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting keeps the report stable and settles which folder a
    // duplicate id is blamed on.
    std::sort(names.begin(), names.end());
    std::map<std::string, std::string> ids;
    for (auto& n : names) {
        std::string path = uiFolder + "/" + n;
        UIPackage::RemovePackage(path);   // a fresh read reports everything again
        UIPackage* p = UIPackage::AddPackage(path);
        if (!p) {
            out.push_back(n + "/package.json: cannot be loaded");
            continue;
        }
        out.insert(out.end(), p->errors().begin(), p->errors().end());
        // The map holds the last folder seen with an id: if A, B and C share one, B is reported
        // against A and C against B.
        auto it = ids.find(p->id());
        if (it != ids.end() && it->second != n) out.push_back(n + "/package.json: id \"" + p->id() + "\" is also used by " + it->second);
        ids[p->id()] = n;
    }
    // A package read twice (as a dependency) reports the same line twice.
    std::vector<std::string> unique;
    // A linear search instead of sort and unique, so lines stay grouped by package in the order
    // found.
    for (auto& s : out)
        if (std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
    for (auto& e : list()) {
        auto more = CheckExpectation(e);
        unique.insert(unique.end(), more.begin(), more.end());
    }
    return unique;
}

}  // namespace gui
