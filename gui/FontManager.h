#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gui {

// One opened font file at one size (and outline width).
struct FontFace {
    TTF_Font* font = nullptr;
    std::string key;      // file|index|size|outline|bold
    bool rtl = false;     // shaped right to left (Arabic, Hebrew)
    int ascent = 0, descent = 0, height = 0;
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
    static int FaceFor(const std::vector<FontFace*>& chain, uint32_t cp, int preferred);
    bool available();
    void Clear();
    ~FontManager() { Clear(); }

private:
    FontFace* Open(const std::string& file, int index, int size, int outline, bool fakeBold, bool rtl);
    std::vector<std::pair<std::string, int>> Files(const std::string& name, bool bold, bool& fakeBold);
    bool inited_ = false;
    bool ok_ = false;
    std::map<std::string, std::string> registered_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::vector<FontFace*>> chains_;
};

}  // namespace gui
