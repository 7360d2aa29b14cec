// Keeps the thirteen locale files complete: every key in cfg/locales/keys.txt
// (and every literal key the code looks up) has a usable text in every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "framework/lang/MutilLge.h"

namespace fs = std::filesystem;

namespace {
// PP_ASSETS_DIR has to be defined as a path string when this is compiled.
const fs::path kAssets = PP_ASSETS_DIR;
const fs::path kLocales = kAssets / "cfg" / "locales";

std::string slurp(const fs::path& p) {
    // Binary mode keeps '\r' bytes for lines() to handle. A file that cannot be opened gives an
    // empty text, not an exception, so callers check for that themselves.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Breaks at '\r' and at '\n' and drops empty lines, so "a\r\n\nb" gives "a" and "b". No returned
// line is empty, which lets the key checks call front() and back().
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::vector<std::string> keyList() {
    std::vector<std::string> keys;
    for (auto& l : lines(slurp(kLocales / "keys.txt"))) keys.push_back(l);
    return keys;
}

// The {n} placeholders of a format, as a sorted multiset of their indices.
std::multiset<std::string> placeholders(const std::string& s) {
    // Captures the digits alone, so "{0}" and "{0:00}" both count as "0". A translation may
    // reorder placeholders, but using one twice where the key has it once is a difference.
    static const std::regex re(R"(\{(\d+)[^{}]*\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

// True when the text holds a CJK ideograph (U+4E00..U+9FFF): an untranslated
// source text in a language that does not write with them.
bool hasHan(const std::string& s) {
    // Looks for the lead byte of a three-byte UTF-8 sequence. U+4E00 is E4 B8 80 and U+9FFF is E9
    // BF BF, so E5 to E9 always qualify and E4 needs a second byte of at least B8. Continuation
    // bytes end at BF and cannot be mistaken for a lead byte. Writing the bound as i + 2 keeps
    // short texts from underflowing the size.
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 >= 0xE4 && b0 <= 0xE9 && (b0 != 0xE4 || b1 >= 0xB8)) return true;
    }
    return false;
}

TEST(LocaleFiles, KeyListIsWellFormed) {
    auto keys = keyList();
    // An empty list would let the per-key loops pass without checking anything.
    ASSERT_FALSE(keys.empty()) << "missing or empty " << (kLocales / "keys.txt");
    std::set<std::string> seen;
    for (auto& k : keys) {
        EXPECT_TRUE(seen.insert(k).second) << "keys.txt repeats \"" << k << "\"";
        EXPECT_EQ(k.find('='), std::string::npos) << "a key cannot hold '=': \"" << k << "\"";
        EXPECT_FALSE(k.front() == ' ' || k.front() == '\t' || k.back() == ' ' || k.back() == '\t')
            << "the reader trims keys: \"" << k << "\"";
    }
}

TEST(LocaleFiles, EveryFileTranslatesEveryKey) {
    auto keys = keyList();
    std::set<std::string> keySet(keys.begin(), keys.end());
    ASSERT_EQ(MutilLge::Key2Simple.size(), 13u);
    for (const auto& [language, code] : MutilLge::Key2Simple) {
        fs::path file = kLocales / (code + ".txt");
        SCOPED_TRACE(file.filename().string());
        ASSERT_TRUE(fs::exists(file)) << "missing locale file for " << language;
        std::string text = slurp(file);

        // First pass, over the raw lines: repeated keys and second '=' signs no longer show once
        // Read has built its map.
        std::set<std::string> inFile;
        for (auto& l : lines(text)) {
            auto eq = l.find('=');
            // Fatal, because eq is used as a position below; the first such line ends the whole
            // test.
            ASSERT_NE(eq, std::string::npos) << "line without '=' (it would be skipped): " << l;
            EXPECT_EQ(l.find('=', eq + 1), std::string::npos) << "a second '=' cuts the text short: " << l;
            std::string key = l.substr(0, eq);
            EXPECT_TRUE(inFile.insert(key).second) << "repeated key \"" << key << "\"";
            EXPECT_TRUE(keySet.count(key)) << "key not in keys.txt (stale or misspelt): \"" << key << "\"";
        }

        std::unordered_map<std::string, std::string> kv;
        // Second pass, through the app's own reader, so the texts are judged as a lookup would
        // return them.
        MutilLge::Read(text, kv, file.string());
        // Chinese and Japanese are written with these characters, so finding them there proves
        // nothing.
        const bool writesHan = code == "zh-CHS" || code == "zh-TW" || code == "ja";
        for (const auto& k : keys) {
            auto it = kv.find(k);
            if (it == kv.end()) {
                // Records the failure and goes on, so one run lists the missing keys of every
                // file.
                ADD_FAILURE() << "missing key \"" << k << "\"";
                continue;
            }
            const std::string& t = it->second;
            // A text made up of spaces and tabs counts as empty.
            EXPECT_NE(t.find_first_not_of(" \t"), std::string::npos) << "empty text for \"" << k << "\"";
            EXPECT_EQ(placeholders(t), placeholders(k)) << "placeholders differ for \"" << k << "\": " << t;
            if (!writesHan) {
                EXPECT_FALSE(hasHan(t)) << "untranslated text for \"" << k << "\": " << t;
            }
        }
    }
}

// Literal keys the code looks up must be in the key list, so a new text cannot
// ship without its translations.
TEST(LocaleFiles, KeysLookedUpInTheCodeAreListed) {
    auto keys = keyList();
    std::set<std::string> keySet(keys.begin(), keys.end());
    // Direct lookups and the text setters that look their key up.
    static const std::regex call(
        R"re((?:MutilLge::GetValue\(\s*|\b_MText\([^,;()]*,\s*|\bMTextFormat\([^,;()]*,\s*|\bSetTitle\(\s*)"((?:[^"\\]|\\.)*)")re");
    // The source folders are expected beside the assets folder.
    const fs::path root = kAssets.parent_path();
    size_t found = 0;
    for (const char* layer : {"framework", "services", "shell", "games"}) {
        if (!fs::exists(root / layer)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / layer)) {
            auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // Tests look up made-up keys, such as "hola", that have no place in the list.
            if (e.path().filename().string().find("_test.cpp") != std::string::npos) continue;
            std::string src = slurp(e.path());
            // Group 1 is the literal between the quotes. For _MText and MTextFormat it must be the
            // second argument, and a key passed in a variable is not seen.
            for (auto it = std::sregex_iterator(src.begin(), src.end(), call); it != std::sregex_iterator(); ++it) {
                ++found;
                EXPECT_TRUE(keySet.count((*it)[1].str()))
                    << e.path() << " looks up \"" << (*it)[1].str() << "\", which keys.txt lacks";
            }
        }
    }
    // Without this, a renamed lookup function would match nothing and the test would pass
    // unnoticed.
    EXPECT_GT(found, 0u) << "the scan found no lookups: has the call's spelling changed?";
}
}  // namespace
