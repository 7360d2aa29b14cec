/*
 * Turns a font name, size, weight and outline width into a cached chain of faces, opening font
 * files as late as possible. Chain lists the named face and the fallbacks; FaceFor then picks a
 * face for a code point through Provides, which checks coverage on a small probe and calls Ensure
 * to open the real size. The faces_ map owns each FontFace and chains hold plain pointers into it,
 * so pointers and chain references obtained earlier are invalid after Clear.
 */
#include "gui/FontManager.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Log.h"

namespace gui {

namespace {
std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The error_code overload makes an unreadable path count as missing instead of throwing.
bool exists(const std::string& f) {
    std::error_code ec;
    return std::filesystem::is_regular_file(f, ec);
}

const char* kDosis = "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf";
const char* kDosisBold = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";

// Fallbacks in order; the CJK collection's face 2 is Simplified Chinese.
struct Fallback { const char* file; const char* boldFile; int index; bool rtl; };
// Order is priority: when two files have a glyph, the earlier one draws it. A null boldFile means
// bold text uses the regular file.
const Fallback kFallbacks[] = {
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, false},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, true},
    {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", 0, true},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, false},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", 0, false},
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0, false},
    {"/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf", nullptr, 0, false},
    {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", nullptr, 0, false},
};
}  // namespace

FontManager& FontManager::inst() {
    static FontManager m;
    return m;
}

bool FontManager::available() {
    // Tried once only; a failed start is remembered and logged a single time. TTF_WasInit avoids
    // starting the library again when other code already did.
    if (!inited_) {
        inited_ = true;
        ok_ = TTF_WasInit() || TTF_Init() == 0;
        if (!ok_) engine::Log::Error(std::string("gui: SDL_ttf does not start: ") + TTF_GetError());
    }
    return ok_;
}

void FontManager::RegisterFont(const std::string& name, const std::string& file) { registered_[upper(name)] = file; }

// Yields at most one file. A registered font has no separate bold file, so bold is synthesized
// through fakeBold; an unknown name, or a registered file that is gone, falls back to Dosis, with
// its own bold file if present.
std::vector<std::pair<std::string, int>> FontManager::Files(const std::string& name, bool bold, bool& fakeBold) {
    std::vector<std::pair<std::string, int>> files;
    std::string n = upper(name.empty() ? kDefaultFont : name);
    fakeBold = false;
    auto it = registered_.find(n);
    if (it != registered_.end() && exists(it->second)) {
        files.push_back({it->second, 0});
        fakeBold = bold;
    } else if (bold && exists(kDosisBold)) {
        files.push_back({kDosisBold, 0});
    } else if (exists(kDosis)) {
        files.push_back({kDosis, 0});
    }
    return files;
}

// Finds or creates the record for one face without opening it. The key looks like
// "a.ttf|0|24|2|b", so chains that need the same face share one record and one open font.
FontFace* FontManager::Slot(const std::string& file, int index, int size, int outline, bool fakeBold, bool rtl) {
    std::string key = file + "|" + std::to_string(index) + "|" + std::to_string(size) + "|" + std::to_string(outline) +
                      (fakeBold ? "|b" : "");
    auto& slot = faces_[key];
    if (!slot) {
        slot = std::make_unique<FontFace>();
        slot->key = key;
        slot->file = file;
        slot->index = index;
        slot->size = size;
        slot->outline = outline;
        slot->fakeBold = fakeBold;
        slot->rtl = rtl;
    }
    return slot.get();
}

bool FontManager::Ensure(FontFace* face) {
    if (!face) return false;
    if (face->tried) return face->font != nullptr;
    // Set before the open, so a file that fails is neither retried nor logged again.
    face->tried = true;
    ++opens_;
    TTF_Font* f = TTF_OpenFontIndex(face->file.c_str(), face->size, face->index);
    if (!f) {
        engine::Log::Error("gui: cannot open font " + face->file + ": " + TTF_GetError());
        return false;
    }
    if (face->outline > 0) TTF_SetFontOutline(f, face->outline);
    if (face->fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Direction and script are set per font for shaping; the file name tells Hebrew from Arabic.
    if (face->rtl) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, face->file.find("Hebrew") != std::string::npos ? "Hebr" : "Arab");
    }
    face->font = f;
    face->ascent = TTF_FontAscent(f);
    // SDL_ttf reports descent as a negative number below the baseline; it is stored positive.
    face->descent = -TTF_FontDescent(f);
    face->height = TTF_FontHeight(f);
    return true;
}

bool FontManager::Provides(FontFace* face, uint32_t cp) {
    if (!face) return false;
    if (face->font) return TTF_GlyphIsProvided32(face->font, cp) != 0;
    // Not open although tried means the open failed, so the face can't draw anything.
    if (face->tried) return false;
    // Coverage does not depend on size: one small probe per file answers for
    // every size, so a size is opened only for text that uses it.
    std::string key = face->file + "|" + std::to_string(face->index);
    auto it = probes_.find(key);
    if (it == probes_.end()) {
        ++opens_;
        // A null result is stored too, so a file that can't be opened is probed once.
        it = probes_.emplace(key, TTF_OpenFontIndex(face->file.c_str(), 8, face->index)).first;
    }
    if (!it->second || !TTF_GlyphIsProvided32(it->second, cp)) return false;
    // Having the glyph is not enough: the face counts only if it also opens at its real size.
    return Ensure(face);
}

const std::vector<FontFace*>& FontManager::Chain(const std::string& name, int size, bool bold, int outline) {
    static const std::vector<FontFace*> none;
    if (!available()) return none;
    // Clamped before the key is built, so sizes 2 and 4 share one chain.
    size = std::clamp(size, 4, 400);
    std::string key = upper(name) + "|" + std::to_string(size) + "|" + (bold ? "b" : "r") + "|" + std::to_string(outline);
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;
    std::vector<FontFace*> chain;
    bool fakeBold = false;
    // The named face opens now; fallbacks wait until a text needs them.
    for (auto& [file, idx] : Files(name, bold, fakeBold)) {
        FontFace* f = Slot(file, idx, size, outline, fakeBold, false);
        // The named face joins only if it opens, whereas fallbacks join unopened and may fail
        // later; Provides then skips them.
        if (Ensure(f)) chain.push_back(f);
    }
    for (const Fallback& fb : kFallbacks) {
        const char* file = bold && fb.boldFile && exists(fb.boldFile) ? fb.boldFile : fb.file;
        if (!exists(file)) continue;
        // Every chain of a name lists the same fallbacks in the same order,
        // so an index into one (the outline chain) holds in another.
        chain.push_back(Slot(file, fb.index, size, outline, false, fb.rtl));
    }
    // Without the named face the first fallback that opens leads the chain.
    while (!chain.empty() && !Ensure(chain.front())) chain.erase(chain.begin());
    if (chain.empty()) engine::Log::Error("gui: no font opens for \"" + name + "\"");
    // An empty chain is cached as well, so its error is logged once per key. Map nodes don't move,
    // so the returned reference survives later insertions.
    return chains_[key] = std::move(chain);
}

int FontManager::FaceFor(const std::vector<FontFace*>& chain, uint32_t cp, int preferred) {
    if (chain.empty()) return 0;
    auto& fm = inst();
    // The preferred face goes first, so a character several faces share, such as a space, can stay
    // with the face of its neighbours.
    if (preferred >= 0 && preferred < static_cast<int>(chain.size()) && fm.Provides(chain[static_cast<size_t>(preferred)], cp))
        return preferred;
    for (size_t i = 0; i < chain.size(); ++i)
        if (fm.Provides(chain[i], cp)) return static_cast<int>(i);
    // Also the answer for an empty chain, so callers must check for that before indexing.
    return 0;
}

// Chains go first because they point into faces_. Fonts are closed by hand, since FontFace doesn't
// close its own.
void FontManager::Clear() {
    chains_.clear();
    for (auto& [k, f] : faces_)
        if (f && f->font) TTF_CloseFont(f->font);
    faces_.clear();
    for (auto& [k, f] : probes_)
        if (f) TTF_CloseFont(f);
    probes_.clear();
}

}  // namespace gui
