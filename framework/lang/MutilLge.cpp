#include "framework/lang/MutilLge.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/lang/LgeMgr.h"

std::string MutilLge::KEY;
std::unordered_map<std::string, std::string> MutilLge::_Kv;

const std::map<std::string, std::string> MutilLge::Key2Simple = {
    {"English", "en"},   {"ChineseSimplified", "zh-CHS"}, {"ChineseTraditional", "zh-TW"},
    {"Russian", "ru"},   {"French", "fr"},                {"Spanish", "es"},
    {"Japanese", "ja"},  {"Arabic", "ar"},                {"Korean", "ko"},
    {"Portuguese", "pt"}, {"German", "de"},               {"Indonesian", "id"},
    {"Vietnamese", "vi"},
};

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

void MutilLge::Read(std::string_view text, std::unordered_map<std::string, std::string>& out,
                    const std::string& source) {
    // Editors may save a byte-order mark; it must not become part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view rest = line.substr(eq + 1);
        std::string_view value = rest.substr(0, rest.find('='));
        std::string key(trim(line.substr(0, eq)));
        if (!out.emplace(key, std::string(value)).second)
            engine::Log::Warning("locale " + source + ": repeated key \"" + key + "\", the first text is kept");
    }
}

std::optional<std::string> MutilLge::GetValue(const std::string& key) {
    const std::string current = LgeMgr::_Current();
    if (KEY != current) {
        KEY = current;
        _Kv.clear();
        auto code = Key2Simple.find(KEY);
        if (code == Key2Simple.end()) {
            engine::Log::Error("locale: no file for the language \"" + KEY + "\"");
        } else {
            const std::string path = "cfg/locales/" + code->second;
            if (auto text = engine::Resources::LoadText(path))
                Read(*text, _Kv, path);
            else
                engine::Log::Error("locale: missing " + path + ", every text of " + KEY + " stays unset");
        }
    }
    auto it = _Kv.find(key);
    if (it != _Kv.end()) return it->second;
    engine::Log::Error("没查到：" + key);
    return std::nullopt;
}

void MutilLge::Reset() {
    KEY.clear();
    _Kv.clear();
}
