/*
 * Looks texts up by key in the current language and loads that language's file on demand. A lookup
 * compares KEY with the language LgeMgr reports; when they differ, the table is emptied, the name
 * is mapped to a file code, and Read fills _Kv from the file's lines. KEY and _Kv are static and
 * change together, so callers share one loaded language at a time.
 */
#include "framework/lang/MutilLge.h"

#include <cstdint>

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
// Unicode blanks (the White_Space property): ASCII ones, next line, no-break
// spaces, the typographic spaces, line and paragraph separators and the
// ideographic space. Keys pasted from translators' sheets carry them.
bool IsBlank(uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of the UTF-8 sequence of `len` bytes at s; a malformed one
// decodes to a value that is no blank, so it is kept as it is.
uint32_t Decode(std::string_view s, size_t len) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    switch (len) {
    case 1: return b(0);
    // C2 A0 gives (0x02 << 6) | 0x20 = 0xA0, the no-break space.
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return 0xFFFFFFFF;
    }
}

// A stray continuation byte (0x80 to 0xBF) also gives 4, so trim finds it too long or no blank and
// stops there.
size_t LeadLength(unsigned char c) { return c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4; }

std::string_view trim(std::string_view s) {
    while (!s.empty()) {
        const size_t len = LeadLength(static_cast<unsigned char>(s.front()));
        // The length test comes first: Decode indexes len bytes, and a cut-off sequence at the end
        // holds fewer.
        if (len > s.size() || !IsBlank(Decode(s, len))) break;
        s.remove_prefix(len);
    }
    while (!s.empty()) {
        // Walks back over at most three continuation bytes to the lead byte. For "a" followed by
        // E3 80 80, start goes from 3 to 1, and the three bytes from there are removed as one
        // blank.
        size_t start = s.size() - 1;
        while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        const std::string_view last = s.substr(start);
        if (LeadLength(static_cast<unsigned char>(last.front())) != last.size() || !IsBlank(Decode(last, last.size())))
            break;
        s.remove_suffix(last.size());
    }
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
        // Without a second "=", find gives npos and substr keeps everything. "a = b=c" yields key
        // "a" and value " b", leading blank included.
        std::string_view value = rest.substr(0, rest.find('='));
        std::string key(trim(line.substr(0, eq)));
        // emplace leaves an existing entry alone, so a key that out already held before this call
        // counts as repeated too.
        if (!out.emplace(key, std::string(value)).second)
            engine::Log::Warning("locale " + source + ": repeated key \"" + key + "\", the first text is kept");
    }
}

std::optional<std::string> MutilLge::GetValue(const std::string& key) {
    const std::string current = LgeMgr::_Current();
    if (KEY != current) {
        // Set before loading, so a missing file or unknown name is not tried again at each lookup
        // in the same language.
        KEY = current;
        // Texts of the previous language must go first, as Read would keep them over the new ones.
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
