/*
 * Draws short labels as filled rectangles from a built-in glyph table, with no font file or
 * texture. DrawBlockText looks up each character's pattern, merges neighbouring lit pixels of a
 * row into one rectangle and sends the whole string to SDL in a single call. The colour is read
 * from the renderer, so callers set it first. BlockTextWidth relies on the same step of six font
 * pixels per character, so the two must change together.
 */
#include "phone/BlockFont.h"

#include <SDL.h>

#include <cctype>
#include <vector>

namespace phone {

namespace {
// Seven rows of five; '#' is a lit pixel.
const char* glyph(char c) {
    // The caller reads a pixel at row * 5 + col, so a pattern needs all 35 characters, trailing
    // spaces included; a shorter one would be read past its end. Letters are listed in upper case
    // only.
    switch (c) {
        case 'A': return " ### #   ##   #######   ##   ##   #";
        case 'B': return "#### #   ##   ##### #   ##   ##### ";
        case 'C': return " ### #   ##    #    #    #   # ### ";
        case 'D': return "#### #   ##   ##   ##   ##   ##### ";
        case 'E': return "######    #    #### #    #    #####";
        case 'F': return "######    #    #### #    #    #    ";
        case 'G': return " ### #   ##    # ####   ##   # ####";
        case 'H': return "#   ##   ##   #######   ##   ##   #";
        case 'I': return " ###   #    #    #    #    #   ### ";
        case 'J': return "  ###   #    #    #    # #  #  ##  ";
        case 'K': return "#   ##  # # #  ##   # #  #  # #   #";
        case 'L': return "#    #    #    #    #    #    #####";
        case 'M': return "#   ### ### # ## # ##   ##   ##   #";
        case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O': return " ### #   ##   ##   ##   ##   # ### ";
        case 'P': return "#### #   ##   ##### #    #    #    ";
        case 'Q': return " ### #   ##   ##   ## # ##  #  ## #";
        case 'R': return "#### #   ##   ##### # #  #  # #   #";
        case 'S': return " #####    #     ###     #    ##### ";
        case 'T': return "#####  #    #    #    #    #    #  ";
        case 'U': return "#   ##   ##   ##   ##   ##   # ### ";
        case 'V': return "#   ##   ##   ##   ##   # # #   #  ";
        case 'W': return "#   ##   ##   ## # ## # ## # # # # ";
        case 'X': return "#   ##   # # #   #   # # #   ##   #";
        case 'Y': return "#   ##   # # #   #    #    #    #  ";
        case 'Z': return "#####    #   #   #   #   #    #####";
        case '0': return " ### #   ##  ### # ###  ##   # ### ";
        case '1': return "  #   ##    #    #    #    #   ### ";
        case '2': return " ### #   #    #  ##  #   #    #####";
        case '3': return " ### #   #    #  ##     ##   # ### ";
        case '4': return "   #   ##  # # #   ######    #    #";
        case '5': return "######    ####     #    ##   # ### ";
        case '6': return " ### #    #    #### #   ##   # ### ";
        case '7': return "#####    #   #   #    #    #    #  ";
        case '8': return " ### #   ##   # ### #   ##   # ### ";
        case '9': return " ### #   ##   # ####    #    # ### ";
        case '_': return "                              #####";
        case '-': return "                ###                ";
        case '.': return "                          ##   ##  ";
        case ':': return "       ##   ##        ##   ##      ";
        case '#': return " # # ##### # #  # # ##### # #      ";
        case '!': return "  #    #    #    #    #         #  ";
        case '?': return " ### #   #    #   #   #         #  ";
        default: return nullptr;
    }
}

// Opaque colours draw without blending: the software renderer's fast path.
void mode(SDL_Renderer* r, Uint8 a) { SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND); }
}  // namespace

// Each character takes five font pixels plus one of gap, and the gap after the last is taken off:
// two characters at px 4 give 2 * 6 * 4 - 4 = 44. Empty text gives 0 instead of -px. Bytes are
// counted, so a two-byte UTF-8 letter takes two cells.
float BlockTextWidth(const std::string& s, float px) {
    return s.empty() ? 0 : static_cast<float>(s.size()) * 6 * px - px;
}

void DrawBlockText(SDL_Renderer* r, const std::string& s, float x, float y, float px, bool centred) {
    if (centred) x -= BlockTextWidth(s, px) / 2;
    // One rectangle per run of lit pixels in a glyph row, drawn in one call.
    std::vector<SDL_FRect> rects;
    // Room for two runs in each of seven rows. This is only an estimate: M makes 16 runs, and the
    // vector then grows.
    rects.reserve(s.size() * 14);
    for (char c : s) {
        // A negative char other than EOF is undefined for toupper, hence the cast to unsigned
        // char.
        if (const char* g = glyph(static_cast<char>(std::toupper(static_cast<unsigned char>(c))))) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5;) {
                    if (g[row * 5 + col] != '#') {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < 5 && g[row * 5 + end] == '#') ++end;
                    // The top row of A has its middle three pixels lit, so col 1 and end 4 give
                    // one rectangle 3 * px wide.
                    rects.push_back({x + static_cast<float>(col) * px, y + static_cast<float>(row) * px,
                                     static_cast<float>(end - col) * px, px});
                    col = end;
                }
        }
        x += 6 * px;
    }
    // Text made only of spaces or unknown characters leaves the renderer untouched.
    if (rects.empty()) return;
    Uint8 cr, cg, cb, a;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &a);
    // The caller's blend mode is left as it was.
    SDL_BlendMode before = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r, &before);
    mode(r, a);
    SDL_RenderFillRectsF(r, rects.data(), static_cast<int>(rects.size()));
    SDL_SetRenderDrawBlendMode(r, before);
}

}  // namespace phone
