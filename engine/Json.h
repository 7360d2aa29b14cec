#pragma once
// The engine's JSON of plain records is nlohmann::json; records opt in with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT so that missing members keep
// their defaults.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::json;

// Parses without throwing; nothing (and a log line naming `what`) on bad text.
std::optional<Json> ParseJson(const std::string& text, const std::string& what);

// Reads a record from text; false (record left as it was) on bad text or shape.
template <class T>
bool FromJson(const std::string& text, T& out, const std::string& what) {
    auto j = ParseJson(text, what);
    if (!j) return false;
    try {
        T tmp = j->template get<T>();
        out = std::move(tmp);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class T>
std::string ToJson(const T& value) {
    return Json(value).dump();
}

}  // namespace engine
