/*
 * Parses with exceptions switched off, so bad text comes back as a discarded value and becomes an
 * empty result.
 */
#include "engine/Json.h"

#include "engine/Log.h"

namespace engine {

std::optional<Json> ParseJson(const std::string& text, const std::string& what) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("JSON: cannot parse " + what);
        return std::nullopt;
    }
    return j;
}

}  // namespace engine
