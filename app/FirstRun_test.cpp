/*
 * Runs the app headless for three frames with the user data root pointed at a scratch folder, then
 * checks that no save folder appeared there. It also checks that temporary data folders are
 * distinct and empty, and that the window size flag accepts or refuses given texts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/App.h"
#include "engine/DesktopHost.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

TEST(FirstRun, HeadlessWithoutDataLeavesThePlayersFolderAlone) {
    fs::path home = fs::temp_directory_path() / ("pp-firstrun-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer hold the old value once setenv replaces
    // it.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    engine::Log::SetConsoleEnabled(false);
    app::Options o;
    o.headless = true;
    o.frames = 3;
    int rc = app::Run(o);
    engine::Log::SetConsoleEnabled(true);
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    // Checked only after the environment is restored, so later tests in this process see the
    // caller's value.
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(fs::exists(home / "puzzle-parlour")) << "the real save folder was written";
    fs::remove_all(home);

    std::string a = app::MakeTempDataDir(), b = app::MakeTempDataDir();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_TRUE(fs::is_empty(a));
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(FirstRun, WindowSizeFlag) {
    struct Case { const char* v; bool ok; int w, h; };
    // Either case of x parses; a missing side, a sign, trailing text or 50x50 is refused.
    const Case cases[] = {{"540x960", true, 540, 960}, {"1920X1080", true, 1920, 1080}, {"540", false, 0, 0},
                          {"x960", false, 0, 0},       {"50x50", false, 0, 0},        {"540x960px", false, 0, 0},
                          {"-540x960", false, 0, 0}};
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"pp", "--size", c.v};
        // Fresh options per case, so no size carries over from the one before.
        app::Options o;
        std::string err;
        EXPECT_EQ(app::ParseOptions(3, const_cast<char**>(argv.data()), o, err), c.ok) << c.v;
        if (c.ok) {
            EXPECT_EQ(o.windowWidth, c.w);
            EXPECT_EQ(o.windowHeight, c.h);
        }
    }
}
