#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Localised texts by their key (the source text). The current language's file
// "cfg/locales/<code>" is loaded on the first lookup after a language change.
class MutilLge {
public:
    // The text of `key` in the current language, or nothing (the miss is logged).
    static std::optional<std::string> GetValue(const std::string& key);

    // Reads locale text into `out`: lines split at CR and LF, "key=text" with the
    // key trimmed and the text as written up to a second "="; lines without "="
    // are skipped. A repeated key keeps its first text (logged).
    static void Read(std::string_view text, std::unordered_map<std::string, std::string>& out,
                     const std::string& source = std::string());

    // The language whose file is loaded; empty before the first lookup.
    static std::string KEY;
    static std::unordered_map<std::string, std::string> _Kv;
    // Language name -> locale file code.
    static const std::map<std::string, std::string> Key2Simple;

    // Drops the loaded file, so the next lookup loads again.
    static void Reset();
};
