#pragma once
#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json.h"

// JSON shapes of stored lists ({"target":[...]}) and dictionaries
// ({"keys":[...],"values":[...]}, position i of one pairing with position i of
// the other). They write into any JSON object type, so an order-keeping one
// keeps "keys" before "values"; they read by name.
template <class... Ts>
class Serialization;

template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    std::vector<T> ToList() const { return target; }

    std::vector<T> target;
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> dict) : target(std::move(dict)) {}
    std::map<TKey, TValue> ToDictionary() const { return target; }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;  // not written; keys and values carry it
};

// Whole numbers are read range-checked (a stored number out of range must
// not be converted unchecked); other element types as the library reads them.
template <class T>
std::vector<T> JsonListOf(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!j.is_array()) throw nlohmann::json::type_error::create(302, "expected a list", &j);
        return engine::JsonIntList<T>(j);
    } else {
        return j.template get<std::vector<T>>();
    }
}

template <class J, class T, std::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void to_json(J& j, const Serialization<T>& s) {
    j = J::object();
    j["target"] = s.target;
}

template <class T>
void from_json(const nlohmann::json& j, Serialization<T>& s) {
    s.target.clear();
    if (auto it = j.find("target"); it != j.end() && !it->is_null()) s.target = JsonListOf<T>(*it);
}

template <class J, class TKey, class TValue, std::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void to_json(J& j, const Serialization<TKey, TValue>& s) {
    auto ks = J::array();
    auto vs = J::array();
    for (const auto& [k, v] : s.target) {
        ks.push_back(k);
        vs.push_back(v);
    }
    j = J::object();
    j["keys"] = std::move(ks);
    j["values"] = std::move(vs);
}

// Surplus keys or values are ignored; a repeated key keeps its later value.
template <class TKey, class TValue>
void from_json(const nlohmann::json& j, Serialization<TKey, TValue>& s) {
    s.keys.clear();
    s.values.clear();
    s.target.clear();
    if (auto it = j.find("keys"); it != j.end() && !it->is_null()) s.keys = JsonListOf<TKey>(*it);
    if (auto it = j.find("values"); it != j.end() && !it->is_null()) s.values = JsonListOf<TValue>(*it);
    const size_t n = std::min(s.keys.size(), s.values.size());
    for (size_t i = 0; i < n; ++i) s.target[s.keys[i]] = s.values[i];
}
