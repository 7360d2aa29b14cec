#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gui {

// One font file at one size (and outline width). Fallback faces are opened
// only when a text needs one of their glyphs: font stays null until then.
struct FontFace {
    TTF_Font* font = nullptr;
    std::string key;      // file|index|size|outline|bold
    bool rtl = false;     // shaped right to left (Arabic, Hebrew)
    int ascent = 0, descent = 0, height = 0;
    std::string file;
    int index = 0, size = 0, outline = 0;
    bool fakeBold = false;
    bool tried = false;   // an open was attempted (font null: it failed)
};

// Fonts by name: the default "DOSIS-SEMIBOLD" (Dosis SemiBold) first, then
// Noto fallbacks for other scripts. A code point is drawn with the first face
// of the chain that has it.
class FontManager {
public:
    static FontManager& inst();
    static constexpr const char* kDefaultFont = "DOSIS-SEMIBOLD";

    // Registers a font file under a name (packages' fonts); case-insensitive.
    void RegisterFont(const std::string& name, const std::string& file);
    // The chain for a name, size and style; never empty unless no font at all opens.
    const std::vector<FontFace*>& Chain(const std::string& name, int size, bool bold, int outline);
    // Index into the chain of the face that draws cp (0 when none does).
    // Opens that face when it was not open yet.
    static int FaceFor(const std::vector<FontFace*>& chain, uint32_t cp, int preferred);
    // Opens a face of a chain if it is not open yet; false when it cannot be.
    bool Ensure(FontFace* face);
    // Font files opened so far: sized faces and coverage probes (tests, benchmarks).
    int opens() const { return opens_; }
    bool available();
    void Clear();
    ~FontManager() { Clear(); }

private:
    FontFace* Slot(const std::string& file, int index, int size, int outline, bool fakeBold, bool rtl);
    // Whether a face's file has cp, from one size-independent probe per file.
    bool Provides(FontFace* face, uint32_t cp);
    std::vector<std::pair<std::string, int>> Files(const std::string& name, bool bold, bool& fakeBold);
    bool inited_ = false;
    bool ok_ = false;
    std::map<std::string, std::string> registered_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::vector<FontFace*>> chains_;
    std::map<std::string, TTF_Font*> probes_;
    int opens_ = 0;
};

}  // namespace gui
