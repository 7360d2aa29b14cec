/*
 * Downloads text, files and pictures over HTTP and builds the addresses for them. DownJson and
 * DownImg both go through Get, which normalises the address, starts the engine's request and notes
 * its id; the answer comes on a later frame and is turned into the caller's result there. The
 * static inst names the current component, whose destructor cancels the requests still pending.
 * Failures reach the callback as an empty string or a null picture, with the reason at most in the
 * log.
 */
#include "services/moregames/DownloadJson.h"

#include <cctype>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/WebRequests.h"

DownloadJson* DownloadJson::inst = nullptr;
double DownloadJson::_TimeoutSeconds = 15;
size_t DownloadJson::_MaxTextBytes = 2 * 1024 * 1024;
engine::ImageDecode::Limits DownloadJson::_ImageLimits{};

namespace {
// Characters that may stand unescaped in any part of a URI. "%" is neither here nor among the
// reserved ones, so a stray one gets escaped.
bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isReserved(unsigned char c) {
    static const std::string r = ":/?#[]@!$&'()*+,;=";
    return r.find(static_cast<char>(c)) != std::string::npos;
}
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
const char* const kHex = "0123456789ABCDEF";
// Writes one byte as "%" and two hex digits, high half first: byte 0xC3 becomes "%C3". Text in
// UTF-8 is escaped byte by byte, so one letter may give several groups.
void escapeByte(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

DownloadJson::DownloadJson() { inst = this; }

DownloadJson::~DownloadJson() {
    // Answers for a component that is gone are never delivered.
    for (int id : pending_) engine::WebRequests::Current().Cancel(id);
    // If a newer component has taken over inst, destroying the older one leaves it alone.
    if (inst == this) inst = nullptr;
}

std::string DownloadJson::NormaliseUri(const std::string& url) {
    std::string u = trim(url);
    if (u.empty()) return {};
    size_t scheme = u.find("://");
    if (scheme == std::string::npos) {
        u = "https://" + u;
        // The length of "https", where "://" now begins.
        scheme = 5;
    }
    std::string name = lower(u.substr(0, scheme));
    if (name != "http" && name != "https") return {};
    size_t hostStart = scheme + 3;
    size_t hostEnd = u.find_first_of("/?#", hostStart);
    if (hostEnd == hostStart || hostStart >= u.size()) return {};
    std::string out = name + "://";
    for (size_t i = hostStart; i < u.size(); ++i) {
        auto c = static_cast<unsigned char>(u[i]);
        // An existing escape keeps its "%" and is not escaped twice: "%41" stays, while "%zz"
        // becomes "%25zz".
        if (c == '%' && i + 2 < u.size() && isHex(u[i + 1]) && isHex(u[i + 2]))
            out += u[i];
        else if (isUnreserved(c) || isReserved(c))
            out += u[i];
        else
            escapeByte(out, c);
    }
    return out;
}

std::string DownloadJson::EscapeQueryValue(const std::string& value) {
    std::string out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(value.size() * 3);
    for (char ch : value) {
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) out += ch;
        else escapeByte(out, c);
    }
    return out;
}

std::string DownloadJson::RemoteBase(const std::string& settingKey) {
    std::string v = trim(engine::PlayerPrefs::GetString(settingKey));
    while (!v.empty() && v.back() == '/') v.pop_back();
    // A value of only blanks or slashes counts as unset. The scheme is not checked here;
    // NormaliseUri does that when the address is requested.
    if (v.empty()) return {};
    if (v.find("://") == std::string::npos) v = "https://" + v;
    return v;
}

// The name is appended to the data folder's path, so a separator or ".." could lead out of it.
// Only the exact names "." and ".." are refused; "..x" is an ordinary name.
bool DownloadJson::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

int DownloadJson::Get(const std::string& url, size_t maxBytes, std::function<void(bool, std::string)> done) {
    std::string uri = NormaliseUri(url);
    // The request is still made with the empty address, so the caller gets its failure through the
    // callback like any other. An address that was empty from the start is not logged.
    if (uri.empty() && !url.empty()) engine::Log::Warning("DownloadJson: not an http(s) address: " + url);
    // The answer never comes inside Get, so the id is known by then.
    auto idBox = std::make_shared<int>(0);
    DownloadJson* owner = inst;
    int id = engine::WebRequests::Current().Get(
        uri, _TimeoutSeconds, maxBytes, [done = std::move(done), idBox, owner](const engine::WebResult& r) {
            // Comparing with inst before the pointer is followed keeps a late answer from touching
            // a destroyed component.
            if (owner && inst == owner) owner->pending_.erase(*idBox);
            // A failed request may carry a partial body or an error page; it is dropped here.
            done(r.ok, r.ok ? r.body : std::string());
        });
    *idBox = id;
    if (owner) owner->pending_.insert(id);
    return id;
}

void DownloadJson::DownJson(const std::string& url, TextFn fun, const std::string& name) {
    if (!name.empty() && !IsPlainFileName(name)) {
        engine::Log::Warning("DownloadJson: refused to save a download as \"" + name + "\" (not a plain file name)");
        // A request without an address fails on a later frame, so fun is not called from inside
        // DownJson in this case either.
        Get(std::string(), 0, [fun](bool, std::string) {
            if (fun) fun(std::string());
        });
        return;
    }
    Get(url, _MaxTextBytes, [fun, name](bool ok, std::string body) {
        // The file is written before fun runs, so fun may read it at once. A failed write turns
        // the result into a failure.
        if (!name.empty() && ok) {
            std::string file = engine::DataFolder::Path() + "/" + name;
            if (!engine::WriteFile(file, body)) {
                engine::Log::Warning("DownloadJson: cannot write " + file);
                ok = false;
            }
        }
        if (!fun) return;
        // With a name, an empty body is still saved and reported as "11". Without one, an empty
        // body and a failure look the same to fun.
        if (!name.empty()) fun(ok ? std::string("11") : std::string());
        else fun(ok ? body : std::string());
    });
}

void DownloadJson::DownImg(const std::string& url, ImgFn fun) {
    // The byte limit is applied to the transfer already, before anything is decoded.
    Get(url, _ImageLimits.maxBytes, [fun, url](bool ok, std::string body) {
        engine::ImageDecode::SurfacePtr pic;
        if (ok) {
            std::string why;
            pic = engine::ImageDecode::Decode(body, _ImageLimits, &why);
            if (!pic) engine::Log::Warning("DownloadJson: picture from " + url + " refused: " + why);
        }
        if (fun) fun(std::move(pic));
    });
}
