/*
 * Runs the whole game inside a test process on a headless host and lets the test act on it through
 * paths of object names. The constructor boots the game, Find looks a path up in the live tree,
 * and the tapping and reading methods build on Find. The tree and the preferences cache are
 * reached through statics, not through the host, so two drivers alive at once would not be
 * separate.
 */
#include "app/AppDriver.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "app/App.h"
#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"

namespace app {

AppDriver::AppDriver(const std::string& dataDir, uint64_t seed) {
    engine::EngineConfig cfg;
#ifdef PP_ASSETS_DIR
    cfg.assetsDir = PP_ASSETS_DIR;
#endif
    cfg.dataDir = dataDir;
    cfg.seed = seed;
    // A started app reads its store afresh: nothing cached by an earlier run
    // in this process may carry over.
    PlayerPrefsMgr::Clear();
    host_ = std::make_unique<engine::HeadlessHost>(cfg, Boot);
}

std::unique_ptr<AppDriver> AppDriver::Fresh(uint64_t seed) {
    static std::atomic<int> counter{0};
    // Process id and counter keep parallel processes and repeated calls apart: process 4321 gets
    // pp-app-4321-0, then pp-app-4321-1. Removing the folder first clears what an earlier process
    // with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() /
               ("pp-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    engine::Log::SetConsoleEnabled(false);
    auto d = std::make_unique<AppDriver>(dir.string(), seed);
    // Marks the folder as the driver's own. Without it the destructor neither deletes the folder
    // nor turns the console back on.
    d->ownedDir_ = dir.string();
    return d;
}

bool AppDriver::DismissRateOffer() {
    auto close = Find("GoodWnd/_BtmPanel/_CloseBtn");
    // Find also returns hidden objects, so being found does not yet mean the offer is on screen.
    if (!close || !close->visible()) return false;
    TapPath("GoodWnd/_BtmPanel/_CloseBtn");
    StepMs(800);
    return true;
}

AppDriver::~AppDriver() {
    // Members would be destroyed only after this body, so the host is ended by hand before its
    // data folder is deleted.
    host_.reset();
    if (!ownedDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedDir_, ec);
        engine::Log::SetConsoleEnabled(true);
    }
}

namespace {
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= keeps a trailing empty name: "a/" gives "a" and "".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

bool shown(const gui::GObject* o) {
    for (; o; o = o->parentRaw())
        if (!o->internalVisible()) return false;
    return true;
}
}  // namespace

std::shared_ptr<gui::GObject> AppDriver::Find(const std::string& path) const {
    gui::GRoot* root = gui::GRoot::inst();
    if (!root || path.empty()) return nullptr;
    auto names = split(path);
    std::shared_ptr<gui::GObject> hidden;
    std::shared_ptr<gui::GObject> found;
    // Depth-first, front-most children last so the top window wins on a tie.
    std::function<void(const gui::GComponent*)> walk = [&](const gui::GComponent* c) {
        for (auto& child : c->children()) {
            // A start whose further names do not match is dropped and the walk goes on, so "A/B"
            // is found even if only the second A has a B. Each later shown match replaces found,
            // while hidden keeps the first.
            if (child->name() == names[0]) {
                std::shared_ptr<gui::GObject> cur = child;
                for (size_t i = 1; cur && i < names.size(); ++i) {
                    auto com = cur->asCom();
                    cur = com ? com->GetChild(names[i]) : nullptr;
                }
                if (cur) {
                    if (shown(cur.get())) found = cur;
                    else if (!hidden) hidden = cur;
                }
            }
            if (auto com = std::dynamic_pointer_cast<gui::GComponent>(child)) walk(com.get());
        }
    };
    walk(root);
    return found ? found : hidden;
}

bool AppDriver::TapPath(const std::string& path) {
    auto o = Find(path);
    if (!o) return false;
    gui::Rect r = o->globalRect();
    // Taps a point, not the object: a rect at x 100 with width 40 is tapped at x 120. True means
    // found, not that the object reacted.
    host_->Tap(r.x + r.w / 2, r.y + r.h / 2);
    host_->StepFrame();
    return true;
}

std::string AppDriver::Text(const std::string& path) const {
    auto o = Find(path);
    // A missing object and an empty text both give "", so use Find to tell them apart.
    return o ? o->text() : std::string();
}

}  // namespace app
