// Kills the running game at random frames, sometimes on a disk that fills up,
// and checks that every restart finds an intact store holding the coins of the
// last frames before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"

namespace fs = std::filesystem;

namespace {
// The child plays: it earns coins now and then and reports the balance after
// each frame's commit, until it is killed.
[[noreturn]] void Play(const std::string& data, int writeFd, uint64_t seed, bool fillDisk) {
    engine::Log::SetConsoleEnabled(false);
    app::AppDriver game(data, seed);
    std::mt19937 rng(static_cast<uint32_t>(seed));
    for (int frame = 0;; ++frame) {
        if (frame % 7 == 0) Msg::InComeCoins(10, "soak");
        if (frame % 5 == 0) {
            // Random taps over the screen, as a restless player would.
            std::uniform_real_distribution<float> x(0, 720), y(0, 1280);
            game.host().Tap(x(rng), y(rng));
        }
        if (fillDisk && frame == 130) {
            // From here on no file may grow: commits start failing.
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit lim{0, 0};
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        game.StepFrames(1);
        int32_t coins = Msg::GetCoins();
        if (write(writeFd, &coins, sizeof coins) != sizeof coins) _exit(3);
    }
}
}  // namespace

TEST(SaveSoak, KillsAtRandomFramesAndAFillingDiskLoseOnlyTheLastFrames) {
    fs::path dir = fs::temp_directory_path() / ("pp-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string data = (dir / "data").string();
    std::mt19937 rng(20261227);
    int32_t lastStored = -1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        bool fillDisk = round == 3;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Play(data, fds[1], 100 + static_cast<uint64_t>(round), fillDisk);
        }
        close(fds[1]);
        // Let it play a random number of frames, then kill it mid-run.
        int frames = std::uniform_int_distribution<int>(140, 320)(rng);
        std::vector<int32_t> seen;
        for (int f = 0; f < frames; ++f) {
            int32_t coins = 0;
            if (read(fds[0], &coins, sizeof coins) != sizeof coins) break;
            seen.push_back(coins);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // What it wrote after the frames read above is still in the pipe.
        for (int32_t coins = 0; read(fds[0], &coins, sizeof coins) == sizeof coins;) seen.push_back(coins);
        close(fds[0]);
        ASSERT_FALSE(seen.empty());

        engine::Log::SetConsoleEnabled(false);
        engine::SettingsStore store;
        ASSERT_TRUE(store.Open((fs::path(data) / "settings.db").string()));
        EXPECT_TRUE(store.quarantined().empty());
        int32_t stored = store.GetInt("ZqCoin", 100);
        store.Close();
        engine::Log::SetConsoleEnabled(true);
        // Coins are written through: the store holds a balance of the last
        // frames (the kill may land before or after a frame's commit), or, on
        // the filling disk, one from before it filled.
        if (fillDisk) {
            EXPECT_GE(stored, lastStored);
            EXPECT_LE(stored, seen.back());
        } else {
            // The kill may also land between a frame's commit and its report:
            // then the store is one earning (10 coins) ahead of the last report.
            size_t n = seen.size();
            int32_t floor = seen[n >= 3 ? n - 3 : 0];
            EXPECT_GE(stored, floor) << "last reported " << seen.back();
            EXPECT_LE(stored, seen.back() + 10) << "last reported " << seen.back();
        }
        lastStored = stored;
    }
    fs::remove_all(dir);
}
