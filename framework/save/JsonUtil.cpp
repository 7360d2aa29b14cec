/*
 * Turns stored values into compact text and stored text back into a JSON tree. Parse checks size,
 * then nesting, then syntax; a failed size or nesting check logs a warning and yields nullopt,
 * which fromJson answers with its fallback.
 */
#include "framework/save/JsonUtil.h"

#include "engine/Log.h"

namespace {

// Stored values are small; larger or deeper text is damage, not data.
constexpr size_t kMaxSize = 8u << 20;
constexpr int kMaxDepth = 64;

std::string Excerpt(const std::string& json) { return json.size() > 80 ? json.substr(0, 80) + "..." : json; }

// Counts open brackets without parsing. Brackets inside strings are skipped, and escaped keeps the
// quote in \" from ending a string.
bool TooDeep(const std::string& json) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : json) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 levels pass; the bracket that opens the 65th stops the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string JsonUtil::Dump(const nlohmann::ordered_json& j) {
    // Invalid UTF-8 in a string is replaced rather than thrown on.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonUtil::Parse(const std::string& json) {
    // Size goes first, so the character scan below is bounded.
    if (json.size() > kMaxSize) {
        engine::Log::Warning("JsonUtil: text too large (" + std::to_string(json.size()) + " bytes), default used");
        return std::nullopt;
    }
    if (TooDeep(json)) {
        engine::Log::Warning("JsonUtil: text nested too deeply, default used: " + Excerpt(json));
        return std::nullopt;
    }
    return engine::ParseJson(json, "stored value, default used: " + Excerpt(json));
}

void JsonUtil::LogShape(const std::string& json, const char* why) {
    engine::Log::Warning(std::string("JsonUtil: JSON of the wrong shape (") + why + "), default used: " + Excerpt(json));
}
