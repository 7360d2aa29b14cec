#pragma once
#include <cstddef>
#include <functional>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/ImageDecode.h"

// The component every HTTP download of the game runs on. Requests go through
// the engine's web requests and answer on a later frame. Remote addresses are
// settings; an address that is not set is never requested.
class DownloadJson : public engine::Component {
public:
    DownloadJson();
    ~DownloadJson() override;

    static DownloadJson* inst;

    using TextFn = std::function<void(const std::string&)>;
    using ImgFn = std::function<void(engine::ImageDecode::SurfacePtr)>;

    // Seconds before a request gives up.
    static double _TimeoutSeconds;
    // Longest text answer taken (a longer one counts as a failure).
    static size_t _MaxTextBytes;
    // Limits on downloaded pictures.
    static engine::ImageDecode::Limits _ImageLimits;

    // With an empty name: GET url as text; fun gets the body, or "" on any
    // failure (no address, network, HTTP status, too large). With a name: the
    // body is written to the data folder under that plain file name and fun
    // gets "11", or "" on failure.
    static void DownJson(const std::string& url, TextFn fun, const std::string& name = std::string());
    // GET url as a PNG or JPEG picture within _ImageLimits; fun(null) on any failure.
    static void DownImg(const std::string& url, ImgFn fun);

    // The address as an absolute http(s) URI: "https://" in front when it has
    // no scheme, characters not allowed in a URI percent-escaped (existing
    // escapes kept). Empty for an empty address or another scheme.
    static std::string NormaliseUri(const std::string& url);
    // Every byte but the unreserved ones percent-escaped: one query value.
    static std::string EscapeQueryValue(const std::string& value);
    // The base address held by a setting, trimmed, without a trailing "/";
    // "https://" in front when it names no scheme; empty when unset.
    static std::string RemoteBase(const std::string& settingKey);
    // A name that stays inside the data folder: no separators, not "." or "..".
    static bool IsPlainFileName(const std::string& name);

private:
    static int Get(const std::string& url, size_t maxBytes, std::function<void(bool ok, std::string body)> done);
    std::set<int> pending_;
};
