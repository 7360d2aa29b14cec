#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The outcome of one web request, delivered on the main thread on a frame
// after the request was made.
struct WebResult {
    bool ok = false;          // transport succeeded and the status was 2xx
    long status = 0;          // HTTP status, 0 when no answer came
    std::string body;         // text or bytes
    std::string error;        // empty when ok: "timed out", "connection refused", "HTTP 404", ...
};

// Asynchronous GET requests through libcurl's multi interface, polled once per
// frame. Nothing is sent to an empty address: such a request fails with
// "no address configured".
class WebRequests {
public:
    using Callback = std::function<void(const WebResult&)>;

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Returns a request id. The callback never runs inside this call.
    int Get(const std::string& url, double timeoutSeconds, Callback cb);
    // As above, but a body longer than maxBytes ends the transfer with the
    // error "too large" (0: no limit).
    int Get(const std::string& url, double timeoutSeconds, size_t maxBytes, Callback cb);
    void Cancel(int id);
    // Drives transfers and delivers finished ones. Called by the engine each frame.
    void Poll();
    size_t pending() const { return requests_.size() + ready_.size(); }
    // Largest response body accepted (default 4 MiB); a larger answer fails
    // the request with "response too large".
    static void SetMaxResponseBytes(size_t bytes);
    static size_t MaxResponseBytes();
    struct Request;

    static WebRequests& Current();
    static void SetCurrent(WebRequests* w);

private:
    void* multi_ = nullptr;
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Request>> requests_;
    std::vector<std::pair<Callback, WebResult>> ready_;  // finished, delivered next Poll
};

}  // namespace engine
