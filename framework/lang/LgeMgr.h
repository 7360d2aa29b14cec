#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The thirteen display languages and which one is current. The current one is
// the stored choice "lge" when there is one, else the device's language when it
// is one of the thirteen, else English; a device-derived choice is not stored.
class LgeMgr {
public:
    // The current language name ("English", "Japanese", ...).
    static std::string _Current();
    // Makes `key` the chosen language, stores it and tells every window.
    static void SetLanguage(const std::string& key);
    // Index, display name and flag image key of the current language.
    static int32_t _CurLgeIndex();
    static std::string _CurKey();
    static std::string _CurLGImgURL();

    // Display names by index.
    static const std::vector<std::string> _Keys;
    // Language name -> index, in index order.
    static const std::vector<std::pair<std::string, int32_t>> Fonts;
    // Index -> flag image key in the package "Game".
    static const std::map<int32_t, std::string> _LGImgUrl;

    // The index of a language name, or -1 when it is not one of the thirteen.
    static int32_t IndexOf(const std::string& name);

    // The device's system-language name ("Japanese", "German", ...), from the
    // setting "device.SystemLanguage" when it is set, else from the locale
    // environment (LC_ALL, LC_MESSAGES, LANG). Anything not recognised is
    // "Unknown".
    static std::string SystemLanguage();
    // The language name for a POSIX locale text such as "pt_BR.UTF-8".
    static std::string LanguageFromLocale(const std::string& locale);

    static LgeMgr& inst();
    std::string GetLanguage();

    // Forgets the in-memory choice (a new run); the stored "lge" is untouched.
    static void Reset();

    // The current language name; empty until first asked.
    std::string language;

private:
    static LgeMgr* _inst;
};
