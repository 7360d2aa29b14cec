/*
 * Starts a Python script as a child process, learns its port from the child's output and stops it
 * when the object is destroyed. The constructor does the whole start: it writes the config, spawns
 * the child with stdout on a pipe and waits for the port line. A start that yields no port line
 * leaves the port at 0, so callers check ok() before they use base(). Records() rereads the
 * child's record file on each call, so later calls see later requests.
 */
#pragma once
// Runs tools/moregames/fixture_server.py for a test: on 127.0.0.1, on a free
// port, with a lifetime so it ends by itself even if the test does not.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace testing_fixture {

class FixtureServer {
public:
    // config: the server's --config object; dir: where its files go.
    FixtureServer(const nlohmann::json& config, const std::filesystem::path& dir, double lifetimeSeconds = 90) {
        namespace fs = std::filesystem;
        fs::create_directories(dir);
        configFile_ = (dir / "fixture-config.json").string();
        records_ = (dir / "fixture-records.jsonl").string();
        // An old record file in the same folder would otherwise mix an earlier run's requests into
        // Records().
        fs::remove(records_);
        // The temporary stream closes at the end of this statement, so the config is on disk
        // before the child starts.
        std::ofstream(configFile_) << config.dump();
        std::string script = std::string(PP_ASSETS_DIR) + "/../tools/moregames/fixture_server.py";
        std::string life = std::to_string(lifetimeSeconds);
        std::vector<std::string> args = {"python3", script, "--port", "0", "--config", configFile_,
                                         "--records", records_, "--lifetime", life};
        // These pointers refer into the strings of args, so args must not change before the spawn;
        // the final null ends the list.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        if (posix_spawnp(&pid_, "python3", &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&fa);
        // While the parent keeps its own write end, read() never reports end of file, even if the
        // child exits early.
        close(out[1]);
        // Wait (bounded) for "PORT <n>".
        std::string line;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // Polling in 200 ms slices lets the deadline be checked again, and a line split over
        // several reads is joined here.
        while (pid_ && line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char buf[64];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        // "PORT 43211\n" gives 43211: five characters are skipped and stoi stops at the newline.
        if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
    }
    ~FixtureServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int st = 0;
            // Collects the exit status, so no zombie process stays behind.
            waitpid(pid_, &st, 0);
        }
    }
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool ok() const { return port_ > 0; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The recorded requests of one kind ("install", "log", "store"), oldest first.
    std::vector<nlohmann::json> Records(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(records_);
        std::string l;
        while (std::getline(in, l)) {
            // Exceptions are off: a half-written line comes back as discarded and is skipped.
            auto j = nlohmann::json::parse(l, nullptr, false);
            if (!j.is_discarded() && j.value("kind", "") == kind) out.push_back(j);
        }
        return out;
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
    std::string configFile_, records_;
};

// A port on 127.0.0.1 where nothing listens.
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

}  // namespace testing_fixture
