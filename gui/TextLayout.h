#pragma once
#include <string>
#include <vector>

#include "gui/GuiTypes.h"

namespace gui {

struct FontFace;

enum class AlignType : int { Left = 0, Center = 1, Right = 2 };
enum class VertAlignType : int { Top = 0, Middle = 1, Bottom = 2 };
enum class AutoSizeType : int { None = 0, Both = 1, Height = 2, Shrink = 3 };

struct TextFormat {
    std::string font;          // empty: the default font
    int size = 24;
    Color color = Color::White();
    bool bold = false;
    int outline = 0;           // outline width in pixels
    Color outlineColor = Color::Black();
    AlignType align = AlignType::Left;
    VertAlignType valign = VertAlignType::Top;
    float leading = 3;         // extra pixels between lines
    bool operator==(const TextFormat&) const = default;
};

// One piece of a line drawn with one face and one style.
struct TextRun {
    std::string text;          // UTF-8
    FontFace* face = nullptr;
    FontFace* outlineFace = nullptr;
    float x = 0, y = 0, w = 0, h = 0;   // y within the text block
    Color color;
    std::string image;         // ui:// address of an inline image
    std::string link;
    bool rtl = false;          // a right-to-left run (its text is already in the order the face draws)
};

struct TextLine {
    float y = 0, width = 0, height = 0, ascent = 0;
    bool rtl = false;          // its paragraph reads right to left: runs are in visual order, the line aligns right
    std::vector<TextRun> runs;  // left to right
};

// Lays out plain or rich text ([color=#RRGGBB], [b], [img]ui://...[/img],
// [url=...]...[/url]) into lines, wrapping at maxWidth (0: no wrap).
class TextLayout {
public:
    void Build(const std::string& text, const TextFormat& fmt, bool ubb, float maxWidth, bool singleLine);
    std::vector<TextLine> lines;
    float textWidth = 0, textHeight = 0;
    // Link areas in text-block space.
    struct LinkArea { Rect rect; std::string href; int line = 0; };
    std::vector<LinkArea> links;
    // Plain text with the rich-text tags taken out.
    static std::string StripUbb(const std::string& text);
};

}  // namespace gui
