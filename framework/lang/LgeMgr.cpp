/*
 * Resolves the current language once, keeps it in a single instance and derives the index, display
 * name and flag key from it. GetLanguage does the resolving and the static getters go through it;
 * SetLanguage replaces the result and Reset empties it, so the next question resolves again.
 */
#include "framework/lang/LgeMgr.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"

LgeMgr* LgeMgr::_inst = nullptr;

// Position is the index used in Fonts and _LGImgUrl, so the three tables must change together:
// entry 6 is Japanese in each.
const std::vector<std::string> LgeMgr::_Keys = {
    "English", "简体中文", "繁體中文", "русский", "Le français", "Espanol", "日本語",
    "عربي",    "한국어",   "Português", "Deutsche", "bahasa Indonesia", "Tiếng Việt",
};

const std::vector<std::pair<std::string, int32_t>> LgeMgr::Fonts = {
    {"English", 0},  {"ChineseSimplified", 1}, {"ChineseTraditional", 2}, {"Russian", 3},
    {"French", 4},   {"Spanish", 5},           {"Japanese", 6},           {"Arabic", 7},
    {"Korean", 8},   {"Portuguese", 9},        {"German", 10},            {"Indonesian", 11},
    {"Vietnamese", 12},
};

const std::map<int32_t, std::string> LgeMgr::_LGImgUrl = {
    {0, "英语"}, {1, "中国简体"}, {2, "中国繁体"}, {3, "俄罗斯"}, {4, "法国"},  {5, "西班牙"},   {6, "日本"},
    {7, "阿拉伯"}, {8, "韩国"},  {9, "葡萄牙"},   {10, "德国"}, {11, "印度尼西亚"}, {12, "越南"},
};

int32_t LgeMgr::IndexOf(const std::string& name) {
    for (const auto& [n, i] : Fonts)
        if (n == name) return i;
    return -1;
}

std::string LgeMgr::LanguageFromLocale(const std::string& locale) {
    // "ll[_CC][.encoding][@modifier]"; only the language and, for Chinese, the
    // region or script matter.
    std::string s = locale.substr(0, locale.find_first_of(".@"));
    // "pt_BR.UTF-8" has become "pt_BR" by now, giving lang "pt" and rest "BR".
    std::string lang = s.substr(0, s.find_first_of("_-"));
    // Without a separator lang is all of s, and substr one past its end would throw, hence the
    // size test.
    std::string rest = lang.size() < s.size() ? s.substr(lang.size() + 1) : std::string();
    for (auto& c : lang) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (lang == "zh") {
        for (const char* t : {"TW", "HK", "MO", "Hant"})
            if (rest.find(t) != std::string::npos) return "ChineseTraditional";
        return "ChineseSimplified";
    }
    // "in" is the older code for Indonesian, beside today's "id".
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"ru", "Russian"}, {"fr", "French"},     {"es", "Spanish"},
        {"ja", "Japanese"}, {"ar", "Arabic"}, {"ko", "Korean"},     {"pt", "Portuguese"},
        {"de", "German"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"vi", "Vietnamese"},
    };
    auto it = names.find(lang);
    return it == names.end() ? "Unknown" : it->second;
}

std::string LgeMgr::SystemLanguage() {
    // Returned unchecked; GetLanguage tests it against the table.
    std::string forced = engine::PlayerPrefs::GetString("device.SystemLanguage");
    if (!forced.empty()) return forced;
    // The first non-empty variable decides even when it is not recognised: LC_ALL=C with
    // LANG=fr_FR gives "Unknown", not French.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "Unknown";
}

LgeMgr& LgeMgr::inst() {
    if (!_inst) _inst = new LgeMgr();
    return *_inst;
}

std::string LgeMgr::GetLanguage() {
    if (!language.empty()) return language;
    language = PlayerPrefsMgr::GetString("lge");
    // A stored name outside the table (an older build, a damaged store) counts
    // as no choice, so lookups never aim at a file that does not exist.
    if (!language.empty() && IndexOf(language) < 0) {
        engine::Log::Warning("LgeMgr: stored language \"" + language + "\" is unknown, following the device");
        language.clear();
    }
    if (language.empty()) {
        std::string device = SystemLanguage();
        language = IndexOf(device) >= 0 ? device : "English";
    }
    return language;
}

std::string LgeMgr::_Current() { return inst().GetLanguage(); }

void LgeMgr::SetLanguage(const std::string& key) {
    if (IndexOf(key) < 0) {
        engine::Log::Error("LgeMgr: \"" + key + "\" is not a display language; the choice is unchanged");
        return;
    }
    // Memory and store are updated before the message, so a window that asks for the language
    // while handling it gets the new one.
    inst().language = key;
    PlayerPrefsMgr::SetString("lge", key);
    Msg::Send(MsgID::ChangeLge);
}

int32_t LgeMgr::_CurLgeIndex() {
    int32_t i = IndexOf(_Current());
    // Keeps the index usable for the table lookups below, since the public language field could
    // hold an unlisted name.
    return i < 0 ? 0 : i;
}

std::string LgeMgr::_CurKey() { return _Keys[static_cast<size_t>(_CurLgeIndex())]; }

std::string LgeMgr::_CurLGImgURL() { return _LGImgUrl.at(_CurLgeIndex()); }

void LgeMgr::Reset() {
    // Empties the instance without deleting it, so references from inst() stay valid.
    if (_inst) _inst->language.clear();
}
