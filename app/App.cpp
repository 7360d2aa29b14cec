/*
 * Turns the command line into one run of the game, either headless with a fixed frame delta or in
 * a desktop window. ParseOptions fills an Options; Run copies its paths and seed into an
 * EngineConfig, loads the optional input script and builds a host, which gets Boot to set up the
 * scene. Both kinds of run take script commands as their time comes, then write the UI tree and
 * the final screenshot if asked. Cleanup hangs on local objects in Run, so the order in which they
 * are declared matters.
 */
#include "app/App.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <SDL.h>

#include "engine/DesktopHost.h"
#include "engine/HeadlessHost.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Time.h"
#include "gui/UiTreeDump.h"
#include "framework/boot/MainScript.h"
#include "phone/bridge/JavaBridge.h"
#include "shell/settings/SettingMgr.h"

namespace app {

void RegisterManagers();  // Managers.cpp

void Boot(engine::Engine& engine) {
    // The managers are registered before the object exists, so they are in place when MainScript
    // is added.
    RegisterManagers();
    engine.scene().CreateObject("main")->AddComponent<MainScript>();
}

namespace {
template <class T>
bool number(const char* s, T& out) {
    // The whole string must be the number: "30" passes, while "30x" stops at the x and fails,
    // though out already holds 30 by then. An empty string, a leading space or a plus sign fails
    // too.
    auto [p, ec] = std::from_chars(s, s + std::strlen(s), out);
    return ec == std::errc() && *p == '\0';
}

// "540x960": both sides from 100 to 8192 pixels.
bool windowSize(const char* s, int& w, int& h) {
    std::string v = s;
    auto x = v.find_first_of("xX");
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    if (!number(v.substr(0, x).c_str(), a) || !number(v.substr(x + 1).c_str(), b)) return false;
    if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
    // Written only once both sides have passed, so a bad size leaves the caller's values alone.
    // "540x960x2" fails because everything after the first x must be one number.
    w = a;
    h = b;
    return true;
}

std::string defaultAssets() {
    // An installed tree keeps assets beside the binary; a build uses the source tree.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the binary's folder towards the root, which is itself not tried: for
        // /opt/pp/bin/game it tests /opt/pp/bin, /opt/pp and /opt. The nearest folder with
        // assets/cfg wins. Passing ec turns an unreadable folder into a miss instead of an
        // exception.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::is_directory(dir / "assets" / "cfg", ec)) return (dir / "assets").string();
    }
#ifdef PP_ASSETS_DIR
    return PP_ASSETS_DIR;
#else
    return "assets";
#endif
}
}  // namespace

const char* Usage() {
    return "usage: puzzle-parlour [--headless] [--frames N] [--delta-ms D] [--screenshot FILE]\n"
           "                      [--data DIR] [--seed N] [--input FILE] [--assets DIR] [--inspect FILE]\n"
           "                      [--size WxH]\n"
           "A headless run without --data uses a fresh temporary data folder.\n";
}

// Options are stored as they are read, so after a failure the earlier flags are already in o. A
// repeated value flag overwrites the previous value, and --help does not stop the parsing.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like: "--data --headless" names a folder
        // "--headless". Advancing i here keeps the loop from reading the value as a flag. The
        // number flags and --size replace this message with their own.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) { error = a + " needs a value"; return false; }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        // The finite check on --delta-ms is needed because from_chars accepts "nan", and a NaN
        // passes both range comparisons. A positive delta also matters later, as Run divides by
        // it.
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") { if (!value(v) || !number(v, o.frames) || o.frames < 0) { error = "bad --frames"; return false; } }
        else if (a == "--delta-ms") { if (!value(v) || !number(v, o.deltaMs) || !std::isfinite(o.deltaMs) || o.deltaMs <= 0 || o.deltaMs > 10000) { error = "bad --delta-ms (a number of milliseconds above 0, at most 10000)"; return false; } }
        else if (a == "--screenshot") { if (!value(v)) return false; o.screenshot = v; }
        else if (a == "--data") { if (!value(v)) return false; o.dataDir = v; }
        else if (a == "--seed") { if (!value(v) || !number(v, o.seed)) { error = "bad --seed"; return false; } }
        else if (a == "--input") { if (!value(v)) return false; o.inputFile = v; }
        else if (a == "--assets") { if (!value(v)) return false; o.assetsDir = v; }
        else if (a == "--inspect") { if (!value(v)) return false; o.inspectFile = v; }
        else if (a == "--size") {
            if (!value(v) || !windowSize(v, o.windowWidth, o.windowHeight)) { error = "bad --size (WxH, e.g. 540x960)"; return false; }
        }
        else { error = "unknown option " + a; return false; }
    }
    return true;
}

std::string MakeTempDataDir() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string tmpl = (base / "puzzle-parlour-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in tmpl, so the string has
    // to be writable and is the result afterwards.
    if (!mkdtemp(tmpl.data())) return "";
    return tmpl;
}

// Returns 1 when the data folder, the desktop host or the headless screenshot fails, and 2 when
// the input script does not load. A UI tree that cannot be written is only logged. A desktop run
// otherwise returns the host's own code.
int Run(const Options& o) {
    engine::EngineConfig cfg;
    cfg.assetsDir = o.assetsDir.empty() ? defaultAssets() : o.assetsDir;
    cfg.dataDir = o.dataDir;
    std::string ownedData;  // removed at the end of the run
    if (o.headless && cfg.dataDir.empty()) {
        ownedData = MakeTempDataDir();
        if (ownedData.empty()) {
            engine::Log::Error("headless run: cannot make a temporary data folder; give one with --data DIR");
            return 1;
        }
        cfg.dataDir = ownedData;
        engine::Log::Info("headless run: data in the fresh folder " + ownedData + " (removed at the end; --data DIR keeps it)");
    }
    // Declared before either host and so destroyed after it: the folder goes only once the host
    // has let go of it. It covers the early returns as well. With --data, dir stays empty and the
    // player's folder is kept.
    struct RemoveOnExit {
        std::string dir;
        ~RemoveOnExit() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } removeOnExit{ownedData};
    cfg.seed = o.seed;

    engine::InputScript script;
    if (!o.inputFile.empty()) {
        std::vector<std::string> errors;
        // Messages can come with a successful load too; they are logged either way, and only a
        // false result ends the run.
        bool loaded = engine::InputScript::Load(o.inputFile, script, &errors);
        for (auto& e : errors) engine::Log::Warning("input script " + o.inputFile + ": " + e);
        if (!loaded) return 2;
    }

    if (o.headless) {
        engine::HeadlessHost host(cfg, Boot);
        int64_t frames = o.frames;
        if (frames == 0) {
            // Without a frame count, run until the script has played out (or one frame).
            frames = script.commands().empty() ? 1 : static_cast<int64_t>(script.lastTimeMs() / o.deltaMs) + 2;
        }
        for (int64_t f = 0; f < frames && !host.engine().quitRequested(); ++f) {
            // Commands are taken by the time before the step but acted on after it, so a
            // screenshot shows the frame just stepped, and a Quit lets that frame finish before
            // the loop test sees it.
            auto due = script.TakeDue(host.gameTimeMs());
            host.StepFrame(o.deltaMs);
            for (auto& c : due) {
                if (c.kind == engine::InputScript::Command::Kind::Screenshot) host.Screenshot(c.file);
                else if (c.kind == engine::InputScript::Command::Kind::Quit) host.engine().Quit();
            }
        }
        if (!o.inspectFile.empty() && !gui::UiTreeDump::Write(o.inspectFile))
            engine::Log::Error("cannot write the UI tree to " + o.inspectFile);
        if (!o.screenshot.empty() && !host.Screenshot(o.screenshot)) {
            engine::Log::Error("cannot save the screenshot " + o.screenshot);
            return 1;
        }
        return 0;
    }

    engine::DesktopHost host(cfg, o.windowWidth, o.windowHeight);
    if (!host.ok()) return 1;
    // Only a desktop run hands addresses (the privacy page, a feedback mail) to
    // the system's opener, and only web and mail addresses.
    auto open = [](const std::string& url) {
        if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0) {
            engine::Log::Warning("not opening \"" + url + "\": only web and mail addresses are opened");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning(std::string("cannot open an address: ") + SDL_GetError());
    };
    phone::JavaBridge::Opener() = open;
    SettingMgr::OpenURL() = open;
    // The openers outlive this function, so they are emptied on the way out. Being declared after
    // the host, this runs before the host is destroyed.
    struct ClearOpeners {
        ~ClearOpeners() {
            phone::JavaBridge::Opener() = nullptr;
            SettingMgr::OpenURL() = nullptr;
        }
    } clearOpeners;
    std::vector<engine::InputScript::Command> shots;
    // The first callback only queues the shots; the second draws, saves and clears them, so each
    // is saved once.
    int rc = host.Run(
        Boot, o.frames,
        [&](double nowMs) {
            for (auto& c : script.TakeDue(nowMs)) {
                if (c.kind == engine::InputScript::Command::Kind::Quit) host.engine().Quit();
                else if (c.kind == engine::InputScript::Command::Kind::Screenshot) shots.push_back(c);
            }
        },
        [&](double) {
            if (shots.empty()) return;
            // A frame left undrawn (nothing changed) is drawn for the shot.
            host.engine().InvalidateFrame();
            host.engine().Draw();
            for (auto& c : shots) engine::Png::SaveRenderer(host.engine().renderer(), c.file);
            shots.clear();
        });
    if (!o.inspectFile.empty() && !gui::UiTreeDump::Write(o.inspectFile))
        engine::Log::Error("cannot write the UI tree to " + o.inspectFile);
    // The desktop's last frame is on screen; save it from the renderer if asked.
    if (!o.screenshot.empty()) {
        host.engine().InvalidateFrame();
        host.engine().Draw();
        engine::Png::SaveRenderer(host.engine().renderer(), o.screenshot);
    }
    return rc;
}

}  // namespace app
