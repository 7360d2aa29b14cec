#pragma once
// The engine's JSON of plain records is nlohmann::json; records opt in with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT so that missing members keep
// their defaults.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// A whole number of type T from a JSON value, clamped to T's range: a number
// out of range (or a fraction, rounded toward zero) must never be converted
// unchecked. Anything that is not a finite number gives the fallback.
template <class T>
T JsonInt(const Json& j, T fallback) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        return v > static_cast<uint64_t>(L::max()) ? L::max() : static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(L::min())) return L::min();
        if (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(L::max())) return L::max();
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d)) return fallback;
        if (d <= static_cast<double>(L::min())) return L::min();
        if (d >= static_cast<double>(L::max())) return L::max();
        return static_cast<T>(d);
    }
    return fallback;
}

// A list of whole numbers read through JsonInt; other elements are skipped.
template <class T>
std::vector<T> JsonIntList(const Json& j) {
    std::vector<T> out;
    if (!j.is_array()) return out;
    for (const Json& e : j)
        if (e.is_number()) out.push_back(JsonInt<T>(e, T{}));
    return out;
}

template <class T>
std::string ToJson(const T& value) {
    return Json(value).dump();
}

}  // namespace engine
