#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Json.h"

// Writes and reads stored values as compact JSON: lists as bare arrays,
// records as objects with their members in declaration order (records opt in
// with JSON_RECORD or an ordered_json to_json of their own); reading goes by
// member name, so records stored sorted by name read back too. Text that cannot be read (malformed, truncated, too
// deep, too large, or of the wrong shape) is logged and gives the fallback.
class JsonUtil {
public:
    template <class T>
    static std::string toJson(const T& obj) {
        return Dump(nlohmann::ordered_json(obj));
    }
    // A missing object is written as "null".
    template <class T>
    static std::string toJson(const T* obj) {
        return obj ? toJson(*obj) : std::string("null");
    }
    template <class T>
    static std::string toJson(const std::optional<T>& obj) {
        return obj ? toJson(*obj) : std::string("null");
    }

    // For T = std::optional<U>, "null" reads as nothing; otherwise "null"
    // reads as the fallback.
    template <class T>
    static T fromJson(const std::string& json, T fallback = T{}) {
        if (json == "null") return fallback;
        auto j = Parse(json);
        if (!j) return fallback;
        try {
            if constexpr (IsOptional<T>::value)
                return T(j->template get<typename T::value_type>());
            else
                return j->template get<T>();
        } catch (const std::exception& e) {
            LogShape(json, e.what());
            return fallback;
        }
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    static std::string Dump(const nlohmann::ordered_json& j);
    static std::optional<nlohmann::json> Parse(const std::string& json);
    static void LogShape(const std::string& json, const char* why);
};
