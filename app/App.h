#pragma once
#include <cstdint>
#include <string>

namespace engine { class Engine; }

namespace app {

// Builds the game's scene on an engine: the object "main" with the start-up
// component and whatever the layers register. Both hosts and the tests call it.
void Boot(engine::Engine& engine);

// The command line of the executable.
struct Options {
    bool headless = false;
    int64_t frames = 0;          // 0: run until quit (desktop) / until the script ends (headless)
    double deltaMs = 16.0;       // headless frame delta
    std::string screenshot;      // saved after the last frame
    std::string dataDir;
    uint64_t seed = 0;
    std::string inputFile;
    std::string assetsDir;
    std::string inspectFile;     // the live UI tree as JSON, written at the end of the run
    int windowWidth = 0;         // --size WxH: the desktop window's size at start (0: the default)
    int windowHeight = 0;
    bool help = false;
};

// Parses argv; false with a message in `error` on a bad flag.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* Usage();

// A fresh, empty folder under the system's temporary folder ("" when none can
// be made). Headless runs without --data use one, so a replayed script never
// touches the player's own saves.
std::string MakeTempDataDir();

// Runs the game as the options say; returns the process exit code.
int Run(const Options& options);

}  // namespace app
