/*
 * Sends one request for each kind of outcome through a headless host and checks the result each
 * callback receives. TinyServer accepts on its own thread and picks the behaviour by path, while
 * the test steps frames until nothing is pending. The console log is silenced and the response cap
 * lowered for the test, and both are put back at the end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"

using namespace engine;

namespace {
// A tiny HTTP server on 127.0.0.1: /ok answers 200, /slow never answers,
// /endless streams a body that never ends (bounded here), anything else 404.
class TinyServer {
public:
    TinyServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in `a` is 0, so the system picks a free one, and getsockname reads back which.
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Listening starts before the thread does, so a client that connects early waits in the
        // backlog instead of being refused.
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyServer() {
        stop_ = true;
        // Wakes the accept that Serve is blocked in, which then fails and ends the loop.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        // Joined before streams_ and held_ are touched: Serve fills both without a lock.
        thread_.join();
        for (auto& t : streams_) t.join();
        for (int c : held_) close(c);
    }
    int port() const { return port_; }

private:
    void Serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            ssize_t n = recv(c, buf, sizeof buf - 1, 0);
            std::string req(buf, n > 0 ? static_cast<size_t>(n) : 0);
            // Kept open and unanswered, so the client ends by its own time-out; closing it would
            // give a different error.
            if (req.find("GET /slow") == 0) { held_.push_back(c); continue; }
            if (req.find("GET /endless") == 0) {
                // Streams on a thread of its own, so that Serve can go on accepting the other
                // requests.
                streams_.emplace_back([this, c] {
                    std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
                    send(c, head.data(), head.size(), MSG_NOSIGNAL);
                    std::string chunk(16384, 'x');
                    // Without a Content-Length the body lasts until the close. The bound is 4096 *
                    // 16 KiB = 64 MiB, far above the test's cap.
                    for (int i = 0; i < 4096 && !stop_; ++i)
                        if (send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;
                    close(c);
                });
                continue;
            }
            std::string body = req.find("GET /ok") == 0 ? "42" : "nope";
            std::string status = req.find("GET /ok") == 0 ? "200 OK" : "404 Not Found";
            std::string resp = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
            send(c, resp.data(), resp.size(), 0);
            close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;
    std::vector<std::thread> streams_;
};

// Lets the system pick a free port and closes it again without listening, so that a connection to
// it is refused.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}
}  // namespace

TEST(WebRequests, EachOutcomeArrivesAsAClearResultOnALaterFrame) {
    Log::SetConsoleEnabled(false);
    EngineConfig cfg;
    cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-web-" + std::to_string(::getpid()))).string();
    HeadlessHost host(cfg);
    TinyServer server;
    std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    struct Case { std::string url; double timeout; bool ok; long status; std::string body, error; };
    std::vector<Case> cases = {
        {base + "/ok", 5, true, 200, "42", ""},
        {base + "/missing", 5, false, 404, "", "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", 5, false, 0, "", "connection refused"},
        {base + "/slow", 0.3, false, 0, "", "timed out"},
        {"", 5, false, 0, "", "no address configured"},
        {base + "/endless", 10, false, 200, "", "too large"},
    };
    size_t cap = WebRequests::MaxResponseBytes();
    // Sixteen of the server's 16 KiB chunks fill this cap exactly, so /endless fails early instead
    // of running to its 10 second limit.
    WebRequests::SetMaxResponseBytes(256 * 1024);
    std::vector<std::optional<WebResult>> got(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        host.engine().web().Get(cases[i].url, cases[i].timeout, [&got, i](const WebResult& r) { got[i] = r; });
    for (auto& g : got) EXPECT_FALSE(g.has_value()) << "delivered inside the request";

    // pending() also counts results waiting for delivery, so the loop runs on until the last
    // callback has been called. 400 frames of at least 5 ms give two seconds or more, enough for
    // the 0.3 second time-out.
    for (int frame = 0; frame < 400 && host.engine().web().pending() > 0; ++frame) {
        host.StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(got[i].has_value()) << cases[i].url;
        EXPECT_EQ(got[i]->ok, cases[i].ok) << cases[i].url;
        EXPECT_EQ(got[i]->status, cases[i].status) << cases[i].url;
        // A failed request may carry a body too, such as the 404's "nope", so bodies are compared
        // just for successes.
        if (cases[i].ok) {
            EXPECT_EQ(got[i]->body, cases[i].body);
        }
        EXPECT_EQ(got[i]->error, cases[i].error) << cases[i].url;
    }
    WebRequests::SetMaxResponseBytes(cap);
    Log::SetConsoleEnabled(true);
}
