/*
 * Checks how the language is chosen, stored and announced, and how locale files are parsed and
 * looked up. The fixture gives each test its own host over a temporary folder, in which the test
 * writes the locale files it needs. The managers under test keep static state, so NewRun clears it
 * around each test and also plays the part of an app restart within one. The MutilLgeRead tests
 * parse text directly and need no host.
 */
#include "framework/lang/LgeMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"

namespace fs = std::filesystem;

namespace {
class LgeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("pp-lge-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = (dir / "assets").string();
        // Locale() writes through an ofstream, which does not create folders, so the path has to
        // exist first.
        fs::create_directories(dir / "assets/cfg/locales");
        host = std::make_unique<engine::HeadlessHost>(cfg);
        // The callback refers to this fixture, which is why TearDown removes it by its id. Only
        // errors are collected; a warning, such as the one for an unknown stored language, does
        // not count.
        logId = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel l) {
            if (l == engine::LogLevel::Error) errors.push_back(m);
        });
        NewRun();
    }
    void TearDown() override {
        engine::Log::RemoveCallback(logId);
        NewRun();
        host.reset();
        fs::remove_all(dir);
        engine::Log::SetConsoleEnabled(true);
    }
    // What a fresh start sees: nothing in memory, the store as the last run left it.
    void NewRun() {
        // Quitting comes before clearing. Tests set "lge" and then call NewRun, and they rely on
        // the value still being there for the next start.
        PlayerPrefsMgr().OnApplicationQuit();
        PlayerPrefsMgr::Clear();
        LgeMgr::Reset();
        MutilLge::Reset();
    }
    // Replaces any earlier file for the code. Binary mode writes the line ends exactly as the test
    // spells them.
    void Locale(const std::string& code, const std::string& text) {
        std::ofstream(dir / "assets/cfg/locales" / (code + ".txt"), std::ios::binary) << text;
    }
    // SystemLanguage asks for this setting before it looks at the environment, so the locale of
    // the machine running the tests has no influence.
    static void Device(const std::string& name) { engine::PlayerPrefs::SetString("device.SystemLanguage", name); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(LgeMgrTest, DeviceLanguageDecidesUntilAChoiceIsStored) {
    Locale("ja", "好=いい\n");
    Locale("de", "好=gut\n");
    Device("Japanese");
    EXPECT_EQ(LgeMgr::_Current(), "Japanese");
    EXPECT_EQ(MutilLge::GetValue("好").value_or("?"), "いい");
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "") << "a device-derived language is not stored";
    EXPECT_EQ(LgeMgr::_CurLgeIndex(), 6);
    EXPECT_EQ(LgeMgr::_CurKey(), "日本語");
    EXPECT_EQ(LgeMgr::_CurLGImgURL(), "日本");

    LgeMgr::SetLanguage("German");
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "German");
    EXPECT_EQ(MutilLge::GetValue("好").value_or("?"), "gut") << "the next lookup reloads for the new language";

    // The device still says Japanese here, so German can only come from the store.
    NewRun();
    EXPECT_EQ(LgeMgr::_Current(), "German") << "the stored choice beats the device on the next start";
}

TEST_F(LgeMgrTest, OutsideTheTableMeansEnglish) {
    struct Case {
        std::string device, stored, expect;
    } cases[] = {
        {"Italian", "", "English"},
        {"Unknown", "", "English"},
        {"Korean", "", "Korean"},
        // A stored name that is not one of the thirteen counts as no choice.
        {"Korean", "Klingon", "Korean"},
        {"Italian", "Klingon", "English"},
        {"Korean", "Vietnamese", "Vietnamese"},
    };
    for (const auto& c : cases) {
        // The first NewRun ends the previous case. The second follows the writes, so that _Current
        // has to resolve from the device and the store instead of answering from memory. An empty
        // stored text acts like no stored choice.
        NewRun();
        Device(c.device);
        PlayerPrefsMgr::SetString("lge", c.stored);
        NewRun();
        EXPECT_EQ(LgeMgr::_Current(), c.expect) << c.device << " / " << c.stored;
        EXPECT_GE(LgeMgr::_CurLgeIndex(), 0);
    }
}

TEST_F(LgeMgrTest, ChoosingALanguageTellsTheWindowsOnce) {
    // Must exist before the listener binds, and being declared first it is also destroyed last.
    MessageCenter center;
    struct Listener : MessagerBase {
        int changes = 0;
        Listener() {
            Bind(MsgID::ChangeLge, [this](IMsg*) -> IMsgRst* {
                ++changes;
                return nullptr;
            });
        }
    } windows;
    LgeMgr::SetLanguage("Korean");
    LgeMgr::SetLanguage("Klingon");
    // "Klingon" is refused before anything is sent, so only "Korean" counts.
    EXPECT_EQ(windows.changes, 1);
}

TEST_F(LgeMgrTest, SettingAnUnknownLanguageChangesNothing) {
    // The device is set but not yet asked for when the bad name arrives, so the later French also
    // shows that the refusal left nothing in memory.
    Device("French");
    LgeMgr::SetLanguage("Klingon");
    EXPECT_EQ(LgeMgr::_Current(), "French");
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "");
    EXPECT_FALSE(errors.empty());
}

TEST_F(LgeMgrTest, LocaleEnvironmentNamesTheDeviceLanguage) {
    // The cases cover an encoding, a modifier, a bare language and upper-case letters: "EN_us" is
    // lowered to "en" before the lookup. "C" and "POSIX" are locales without a language, and the
    // empty text yields an empty code that no entry matches.
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {
        {"ja_JP.UTF-8", "Japanese"},       {"de_DE.UTF-8@euro", "German"},  {"pt_BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.Big5", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},       {"in_ID", "Indonesian"},         {"EN_us", "English"},
        {"C", "Unknown"},                  {"POSIX", "Unknown"},            {"it_IT.UTF-8", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(LgeMgr::LanguageFromLocale(c.locale), c.name) << c.locale;

    // LC_ALL wins over LANG; the setting wins over both.
    const char* oldAll = std::getenv("LC_ALL");
    const char* oldLang = std::getenv("LANG");
    // Copies the texts, because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers are used just to tell a set variable from an unset one.
    std::string keepAll = oldAll ? oldAll : "", keepLang = oldLang ? oldLang : "";
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(LgeMgr::SystemLanguage(), "Korean");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LC_MESSAGES ranks above LANG, so it has to be gone as well before LANG can decide.
    EXPECT_EQ(LgeMgr::SystemLanguage(), "French");
    Device("Arabic");
    EXPECT_EQ(LgeMgr::SystemLanguage(), "Arabic");
    // A variable that was not set is removed again rather than left empty.
    oldAll ? (void)::setenv("LC_ALL", keepAll.c_str(), 1) : (void)::unsetenv("LC_ALL");
    oldLang ? (void)::setenv("LANG", keepLang.c_str(), 1) : (void)::unsetenv("LANG");
}

TEST(MutilLgeRead, LinesKeysAndTexts) {
    std::unordered_map<std::string, std::string> kv;
    engine::Log::SetConsoleEnabled(false);
    // The literal is split after the byte-order mark because the "f" of "first" is a hex digit and
    // would be read as part of the escape. The lines end in all three ways: "\r\n", "\r" and "\n".
    MutilLge::Read("\xEF\xBB\xBF" "first=1\r\n"
                   "  key =text=more\r"
                   "no equals sign here\n"
                   "\n"
                   "pad= both sides \n"
                   "empty=\n"
                   "\tfirst=again\n"
                   "=nameless",
                   kv);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(kv.at("first"), "1") << "byte-order mark dropped; a repeated key keeps its first text";
    EXPECT_EQ(kv.at("key"), "text") << "key trimmed, text stops at the second '='";
    EXPECT_EQ(kv.at("pad"), " both sides ") << "texts keep their spaces";
    EXPECT_EQ(kv.at("empty"), "");
    EXPECT_EQ(kv.at(""), "nameless");
    // The five are first, key, pad, empty and the nameless key; the line without '=', the blank
    // line and the repeated key add none.
    EXPECT_EQ(kv.size(), 5u);
}

TEST(MutilLgeRead, KeysLoseEveryUnicodeBlankTextsNone) {
    struct Case {
        const char* line;
        const char* key;
        const char* text;
    } cases[] = {
        {"\xE3\x80\x80key\xE3\x80\x80=t", "key", "t"},          // ideographic space
        {"\xC2\xA0key\xC2\xA0=t", "key", "t"},                    // no-break space
        {"\xE2\x80\xAF\xE2\x80\x83key \t\xE2\x80\x82=t", "key", "t"},  // narrow no-break, em, en spaces
        {"\xC2\x85key\xE2\x80\xA8=t", "key", "t"},                // next line, line separator
        {"two\xE3\x80\x80words=t", "two\xE3\x80\x80words", "t"},  // blanks inside a key stay
        {"\xE9\x94\xAE=\xE3\x80\x80t\xC2\xA0", "\xE9\x94\xAE", "\xE3\x80\x80t\xC2\xA0"},  // texts are not trimmed
        {"\xE2\x80\x8Bkey=t", "\xE2\x80\x8Bkey", "t"},           // a zero-width space is no blank
        {"key\xE3\x80=t", "key\xE3\x80", "t"},                     // a cut sequence is kept as it is
    };
    // The cases have no line end, so they also show that the last line of a text counts without
    // one.
    for (const Case& c : cases) {
        std::unordered_map<std::string, std::string> kv;
        MutilLge::Read(c.line, kv);
        // Stops here on an empty map, since begin() could not be dereferenced below.
        ASSERT_EQ(kv.size(), 1u) << c.line;
        EXPECT_EQ(kv.begin()->first, c.key) << c.line;
        EXPECT_EQ(kv.begin()->second, c.text) << c.line;
    }
}

TEST_F(LgeMgrTest, MissingFileAndMissingKeyAreLoggedAndAnswerNothing) {
    Device("Spanish");  // no es file yet
    EXPECT_FALSE(MutilLge::GetValue("hola").has_value());
    ASSERT_GE(errors.size(), 2u);
    // The failed load is logged first and the missing key after it, so the two messages sit at
    // opposite ends of the list.
    EXPECT_NE(errors[0].find("cfg/locales/es"), std::string::npos);
    EXPECT_EQ(errors.back(), "没查到：hola");

    // The file is not tried again until the language changes.
    Locale("es", "hola=¡hola!\n");
    EXPECT_FALSE(MutilLge::GetValue("hola").has_value());
    Locale("en", "hola=hello\n");
    // Going to English and back changes the language twice, which is what makes the Spanish file,
    // written in the meantime, get read.
    LgeMgr::SetLanguage("English");
    EXPECT_EQ(MutilLge::GetValue("hola").value_or("?"), "hello");
    LgeMgr::SetLanguage("Spanish");
    EXPECT_EQ(MutilLge::GetValue("hola").value_or("?"), "¡hola!");

    errors.clear();
    EXPECT_FALSE(MutilLge::GetValue("adiós").has_value());
    EXPECT_FALSE(MutilLge::GetValue("adiós").has_value());
    EXPECT_EQ(errors, (std::vector<std::string>{"没查到：adiós", "没查到：adiós"})) << "each miss is logged";
}
}  // namespace
