/*
 * Runs GET requests side by side through one libcurl multi handle, without blocking the frame. Get
 * files a request under its id in requests_; Poll drives the transfers, turns each finished one
 * into a WebResult and moves it to ready_, and the next Poll calls its callback. Nothing here
 * takes a lock, so Get, Cancel and Poll belong on one thread.
 */
#include "engine/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
WebRequests* gCurrent = nullptr;
// Every response is capped, so an endless answer cannot fill the memory
// within its time-out; a request may ask for a smaller cap.
size_t gMaxResponseBytes = 4u << 20;

struct Sink {
    std::string* body;
    size_t maxBytes;
    bool* overflow;
};

size_t onData(char* ptr, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    // Checked before appending, so the body does not grow past the cap: with a cap of 262144, a
    // body of 250000 refuses a chunk of 16384. The flag tells Poll why the transfer failed, as
    // libcurl reports just a write error.
    if (sink->maxBytes > 0 && sink->body->size() + size * n > sink->maxBytes) {
        *sink->overflow = true;
        return 0;  // aborts the transfer
    }
    sink->body->append(ptr, size * n);
    return size * n;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
}  // namespace

// `sink` points at this object's own body and flag, and libcurl holds a pointer to `sink`, so a
// Request must stay at one address. The unique_ptr in requests_ sees to that.
struct WebRequests::Request {
    CURL* easy = nullptr;
    std::string body;
    Callback cb;
    std::string url;
    bool overflow = false;
    Sink sink{&body, 0, &overflow};
};

void WebRequests::SetMaxResponseBytes(size_t bytes) { gMaxResponseBytes = bytes; }
size_t WebRequests::MaxResponseBytes() { return gMaxResponseBytes; }

WebRequests::WebRequests() {
    // Set up once, before the first multi handle. It is complete before any WebRequests is, so a
    // static one such as `fallback` is destroyed ahead of it.
    static CurlGlobal global;
    multi_ = curl_multi_init();
}

// Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
// Callbacks still waiting are dropped uncalled.
WebRequests::~WebRequests() {
    for (auto& [id, r] : requests_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
        curl_easy_cleanup(r->easy);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (gCurrent == this) gCurrent = nullptr;
}

WebRequests& WebRequests::Current() {
    if (!gCurrent) {
        static WebRequests fallback;
        gCurrent = &fallback;
    }
    return *gCurrent;
}

void WebRequests::SetCurrent(WebRequests* w) { gCurrent = w; }

int WebRequests::Get(const std::string& url, double timeoutSeconds, Callback cb) {
    return Get(url, timeoutSeconds, 0, std::move(cb));
}

int WebRequests::Get(const std::string& url, double timeoutSeconds, size_t maxBytes, Callback cb) {
    int id = nextId_++;
    if (url.empty()) {
        WebResult r;
        r.error = "no address configured";
        // Queued like a finished transfer, so this failure too reaches the caller from Poll and
        // not from inside Get.
        ready_.emplace_back(std::move(cb), r);
        return id;
    }
    auto req = std::make_unique<Request>();
    req->easy = curl_easy_init();
    req->cb = std::move(cb);
    req->url = url;
    // A request can lower the shared cap but not raise it, and 0 takes the shared cap itself. The
    // value is fixed here, so a later SetMaxResponseBytes does not touch requests under way.
    req->sink.maxBytes = maxBytes > 0 ? std::min(maxBytes, gMaxResponseBytes) : gMaxResponseBytes;
    CURL* e = req->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &req->sink);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so an answer cannot send the transfer to a
    // file or another scheme.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // 0.3 seconds becomes 300 ms; zero or less means 30 seconds. The limit covers the whole
    // transfer, connecting included.
    long ms = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000) : 30000;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    // The id travels inside the pointer value itself, and Poll casts it back to find the request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    requests_[id] = std::move(req);
    return id;
}

// The callback goes with the request, uncalled. An id not in requests_ changes nothing.
void WebRequests::Cancel(int id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    requests_.erase(it);
}

void WebRequests::Poll() {
    // Deliver what finished on an earlier frame first, so that no answer
    // arrives inside the frame of its request.
    auto batch = std::move(ready_);
    // A callback may call Get, which can append to ready_, so the loop walks the moved-out batch
    // and ready_ starts empty.
    ready_.clear();
    for (auto& [cb, result] : batch)
        if (cb) cb(result);

    if (requests_.empty()) return;
    CURLM* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* e = msg->easy_handle;
        void* priv = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &priv);
        int id = static_cast<int>(reinterpret_cast<intptr_t>(priv));
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        WebResult r;
        // Read whatever the outcome: an answer cut off for its size still reports its status, such
        // as 200.
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.status);
        CURLcode code = msg->data.result;
        if (code == CURLE_OK) {
            r.body = std::move(it->second->body);
            r.ok = r.status >= 200 && r.status < 300;
            if (!r.ok) r.error = "HTTP " + std::to_string(r.status);
        } else if (it->second->overflow) {
            r.error = "too large";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            r.error = "timed out";
        } else if (code == CURLE_COULDNT_CONNECT) {
            r.error = "connection refused";
        } else {
            r.error = curl_easy_strerror(code);
        }
        if (!r.ok) Log::Info("Web request to " + it->second->url + " failed: " + r.error);
        // Callback, body and address are taken before the erase destroys them. `msg` is not used
        // from here on either, since removing the handle invalidates it.
        Callback cb = std::move(it->second->cb);
        curl_multi_remove_handle(m, e);
        curl_easy_cleanup(e);
        requests_.erase(it);
        ready_.emplace_back(std::move(cb), std::move(r));
    }
    // Results found now are handed out on the next frame.
}

}  // namespace engine
