#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Fills composite formats ("{0}", "{1,-6}", "{{" for a brace) the way the
// game's texts expect. A bad format never throws: a placeholder that cannot be
// filled is kept as written and the problem is logged once per call.
class StringFormat {
public:
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        std::vector<std::string> texts;
        texts.reserve(sizeof...(Args));
        (texts.push_back(ToText(args)), ...);
        return Format(format, texts);
    }

    // An argument's text, as the game's own ToString would give it.
    static std::string ToText(const std::string& v) { return v; }
    static std::string ToText(std::string_view v) { return std::string(v); }
    static std::string ToText(const char* v) { return v ? std::string(v) : std::string(); }
    static std::string ToText(bool v) { return v ? "True" : "False"; }
    static std::string ToText(char v) { return std::string(1, v); }
    static std::string ToText(double v);
    static std::string ToText(float v);
    static std::string ToText(int64_t v);
    static std::string ToText(uint64_t v);
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    static std::string ToText(T v) {
        if constexpr (std::is_signed_v<T>)
            return ToText(static_cast<int64_t>(v));
        else
            return ToText(static_cast<uint64_t>(v));
    }
    template <class T>
        requires std::is_enum_v<T>
    static std::string ToText(T v) {
        return ToText(static_cast<std::underlying_type_t<T>>(v));
    }
};
