/*
 * Turns plain or tagged text into positioned lines of runs, ready to draw, plus the rectangles of
 * its links. Build works in stages: parseUbb cuts the text into styled spans, these become
 * characters with bidi levels, then tokens with a font face, then wrapped rows, and finally runs
 * in visual order. Wrapping has to come before reordering, since lines break in logical order.
 * Later stages point into the vectors of earlier ones (items and tokens into spans, rows into
 * tokens), so a vector must not grow once the next stage has begun.
 */
#include "gui/TextLayout.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cctype>

#include "gui/FontManager.h"
#include "gui/PackageItem.h"
#include "gui/UIPackage.h"

namespace gui {

namespace {

// A stretch of one style. A non-empty image makes it an inline picture, and text is then unused;
// an empty link means no link.
struct Span {
    std::string text;
    Color color;
    bool bold = false;
    std::string image;
    std::string link;
};

// Splits rich text into styled spans; unknown tags stay as text.
std::vector<Span> parseUbb(const std::string& s, const TextFormat& fmt, bool ubb) {
    std::vector<Span> out;
    // Without markup the whole string is one span, so brackets and link tags show as written.
    if (!ubb) {
        out.push_back({s, fmt.color, fmt.bold, {}, {}});
        return out;
    }
    // The format's own colour sits at the bottom and is never popped, so colors.back() is valid
    // even after stray closing tags. Bold is a depth count, so nested tags close one by one.
    std::vector<Color> colors{fmt.color};
    int bold = fmt.bold ? 1 : 0;
    std::vector<std::string> links;
    std::string cur;
    // Has to run before a tag changes the style, so that pending text keeps the old one: "a[b]c"
    // gives "a" plain, then "c" bold.
    auto flush = [&] {
        if (cur.empty()) return;
        out.push_back({cur, colors.back(), bold > 0, {}, links.empty() ? std::string() : links.back()});
        cur.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '[') {
            size_t close = s.find(']', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    Color c = colors.back();
                    Color::Parse(tag.substr(6), c);
                    flush();
                    // Pushed whatever Parse made of the value, so the matching [/color] removes
                    // this entry and not an outer one.
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b") {
                    flush();
                    if (bold > 0) --bold;
                } else if (tag.rfind("url=", 0) == 0) {
                    flush();
                    links.push_back(tag.substr(4));
                } else if (tag == "url") {
                    flush();
                    // An empty link keeps [/url] balanced. Inside another link it also suspends
                    // the outer one, as text takes the top of the stack.
                    links.push_back("");
                } else if (tag == "/url") {
                    flush();
                    if (!links.empty()) links.pop_back();
                } else if (tag == "img") {
                    // What lies between the tags is taken whole as the image address and not
                    // parsed; with no closing tag, [img] stays as text.
                    size_t end = s.find("[/img]", close);
                    if (end == std::string::npos) {
                        handled = false;
                    } else {
                        flush();
                        Span sp;
                        sp.image = s.substr(close + 1, end - close - 1);
                        sp.link = links.empty() ? std::string() : links.back();
                        out.push_back(sp);
                        // Steps over the six characters of the closing tag.
                        i = end + 6;
                        continue;
                    }
                } else {
                    // Only the "[" then goes out as text and scanning resumes right after it. In
                    // "[a[b]c" the first tag reads "a[b" and is unknown, yet the inner [b] still
                    // takes effect.
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Rich text written as markup links: <a href='address'>…</a>.
        if (s[i] == '<') {
            // Shares the link stack with [url], so either closing form ends the innermost link.
            if (s.compare(i, 4, "</a>") == 0) {
                flush();
                if (!links.empty()) links.pop_back();
                i += 4;
                continue;
            }
            if (s.compare(i, 8, "<a href=") == 0 && i + 8 < s.size() && (s[i + 8] == '\'' || s[i + 8] == '"')) {
                char q = s[i + 8];
                size_t end = s.find(q, i + 9);
                // The ">" must directly follow the closing quote, otherwise the tag stays as text.
                // In "<a href='x'>" the quote is at 8, the address at 9, the closing quote at 10,
                // and reading goes on at 12.
                if (end != std::string::npos && end + 1 < s.size() && s[end + 1] == '>') {
                    flush();
                    links.push_back(s.substr(i + 9, end - i - 9));
                    i = end + 2;
                    continue;
                }
            }
        }
        cur += s[i++];
    }
    flush();
    return out;
}

// Reads one UTF-8 code point at i, which must be inside s, and moves i on by at least one byte, so
// callers' loops end. The bytes E3 81 82 give 3, then 0xC1, then 0x3042.
uint32_t decode(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 6) { cp = c & 31; extra = 1; }
    else if ((c >> 4) == 14) { cp = c & 15; extra = 2; }
    else if ((c >> 3) == 30) { cp = c & 7; extra = 3; }
    else { ++i; return 0xFFFD; }
    ++i;
    for (int k = 0; k < extra; ++k) {
        // A cut-off sequence yields the replacement character and leaves the unexpected byte for
        // the next call, so a valid character after it survives.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 63);
        ++i;
    }
    return cp;
}

// Hangul syllables lie outside these ranges, so Korean words wrap at spaces as Latin ones do.
bool isWideBreak(uint32_t cp) {
    // Ideographs and kana may break anywhere.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x30FF);
}

// Characters that can take the face of the text before them. The 0x80 limit also keeps
// std::ispunct within the values it is defined for.
bool isNeutral(uint32_t cp) { return cp == ' ' || cp == '\t' || (cp >= '0' && cp <= '9') || (cp < 0x80 && std::ispunct(static_cast<int>(cp))); }

// Characters that never begin a line (closing marks, small kana, the long
// vowel mark): a wrap in front of one takes the character before it along.
bool noLineStart(uint32_t cp) {
    // The wrap loop asks this of a token's first code point, so a mark inside a word token, as in
    // "a,b", has no say in wrapping.
    switch (cp) {
        case '!': case '?': case ')': case ']': case '}': case ',': case '.': case ':': case ';':
        case 0x3001: case 0x3002: case 0xFF01: case 0xFF1F: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A:
        case 0xFF1B: case 0x300D: case 0x300F: case 0x3011: case 0x3009: case 0x300B: case 0x30FC: case 0x2026:
        case 0x301C: case 0x30FB: case 0x3005: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE:
        case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
        case 0x3087: case 0x308E: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3:
        case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6:
            return true;
        default: return false;
    }
}
// Opening marks never end a line.
bool noLineEnd(uint32_t cp) {
    // Asked of the last code point of the token that ends a row.
    switch (cp) {
        case '(': case '[': case 0x300C: case 0x300E: case 0x3010: case 0x3008: case 0x300A: case 0xFF08:
            return true;
        default: return false;
    }
}

// The inverse of decode: 0x5D0 becomes D7 90. The replacement character that decode gives for bad
// bytes is written out as a real character.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 63));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 63));
        out += static_cast<char>(0x80 | (cp & 63));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 63));
        out += static_cast<char>(0x80 | ((cp >> 6) & 63));
        out += static_cast<char>(0x80 | (cp & 63));
    }
}

// The code points of s in reverse order, mirrored ("(" for ")") when asked.
std::string reversed(const std::string& s, bool mirror) {
    // Works on whole code points, as reversing bytes would break UTF-8 sequences. With mirror,
    // "(ab" becomes "ba)".
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < s.size();) cps.push_back(decode(s, i));
    std::string out;
    for (auto it = cps.rbegin(); it != cps.rend(); ++it) {
        FriBidiChar m = *it;
        if (mirror) fribidi_get_mirror_char(*it, &m);
        appendUtf8(out, m);
    }
    return out;
}

// One character of the text in logical order with its resolved bidi level.
struct Item {
    uint32_t cp = 0;
    std::string bytes;
    const Span* span = nullptr;
    bool image = false;
    FriBidiLevel level = 0;
    // Index into paraRtl; a line break carries the index of the paragraph it ends.
    int para = 0;
};

// The smallest piece that wrapping moves. The face is an index into the regular or the bold chain,
// chosen by the span's bold flag, and means nothing without that flag.
struct Token {
    std::string text;
    int face = 0;
    const Span* span = nullptr;
    bool space = false;
    bool newline = false;
    float w = 0, h = 0, ascent = 0;
    bool image = false;
    FriBidiLevel level = 0;
    int para = 0;
    uint32_t first = 0, last = 0;  // code points at either end
};

// Measures the string as a whole, so kerning counts; the widths of parts need not add up to it. No
// usable font gives 0.
float measure(FontFace* f, const std::string& t) {
    if (!f || !f->font || t.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f->font, t.c_str(), &w, &h);
    return static_cast<float>(w);
}

}  // namespace

std::string TextLayout::StripUbb(const std::string& text) {
    TextFormat f;
    std::string out;
    // Images vanish because their spans hold no text; link captions and unknown tags stay.
    for (auto& sp : parseUbb(text, f, true)) out += sp.text;
    return out;
}

// Replaces any earlier result. Lines wrap only when maxWidth is above 0 and singleLine is off.
void TextLayout::Build(const std::string& text, const TextFormat& fmt, bool ubb, float maxWidth, bool singleLine) {
    lines.clear();
    links.clear();
    textWidth = textHeight = 0;
    auto& fm = FontManager::inst();
    const auto& chain = fm.Chain(fmt.font, fmt.size, false, 0);
    std::vector<Span> spans = parseUbb(text, fmt, ubb);
    // The bold faces open only for text that has bold spans.
    static const std::vector<FontFace*> kNoFaces;
    bool anyBold = std::any_of(spans.begin(), spans.end(), [](const Span& sp) { return sp.bold; });
    const auto& boldChain = anyBold ? fm.Chain(fmt.font, fmt.size, true, 0) : kNoFaces;
    // With no face at all the font size stands for both height and ascent, so lines keep a height
    // and have no descent.
    float baseHeight = chain.empty() ? static_cast<float>(fmt.size) : static_cast<float>(chain[0]->height);
    float baseAscent = chain.empty() ? static_cast<float>(fmt.size) : static_cast<float>(chain[0]->ascent);

    // 1. Characters in logical order; each paragraph (between line breaks) gets
    // its levels from the Unicode bidirectional algorithm, so digits and Latin
    // words inside right-to-left text keep their own order.
    std::vector<Item> items;
    for (const Span& sp : spans) {
        if (!sp.image.empty()) {
            Item it;
            it.cp = 0xFFFC;  // an inline object: a neutral
            it.span = &sp;
            it.image = true;
            items.push_back(it);
            continue;
        }
        for (size_t i = 0; i < sp.text.size();) {
            size_t start = i;
            uint32_t cp = decode(sp.text, i);
            // Dropping the carriage return makes "\r\n" a single line break.
            if (cp == '\r') continue;
            Item it;
            it.cp = cp;
            it.bytes = sp.text.substr(start, i - start);
            it.span = &sp;
            items.push_back(std::move(it));
        }
    }
    std::vector<bool> paraRtl;
    // Resolves items a up to but not including b as one paragraph and adds one entry to paraRtl,
    // even when the paragraph is empty, so that paragraph numbers stay in step with the line
    // breaks.
    auto resolve = [&](size_t a, size_t b) {
        int para = static_cast<int>(paraRtl.size());
        auto n = static_cast<FriBidiStrIndex>(b - a);
        // A neutral start lets the first strongly directional character decide the paragraph's
        // direction.
        FriBidiParType dir = FRIBIDI_PAR_ON;
        if (n > 0) {
            std::vector<FriBidiChar> str(static_cast<size_t>(n));
            std::vector<FriBidiCharType> types(static_cast<size_t>(n));
            std::vector<FriBidiBracketType> brackets(static_cast<size_t>(n));
            std::vector<FriBidiLevel> levels(static_cast<size_t>(n), 0);
            for (size_t k = 0; k < static_cast<size_t>(n); ++k) str[k] = items[a + k].cp;
            fribidi_get_bidi_types(str.data(), n, types.data());
            fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
            // A zero result means failure; the paragraph is then laid out left to right at level
            // 0.
            if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data())) {
                dir = FRIBIDI_PAR_LTR;
                std::fill(levels.begin(), levels.end(), 0);
            }
            for (size_t k = 0; k < static_cast<size_t>(n); ++k) items[a + k].level = levels[k];
        }
        for (size_t k = a; k < b; ++k) items[k].para = para;
        if (b < items.size()) items[b].para = para;  // the line break itself
        paraRtl.push_back(n > 0 && FRIBIDI_IS_RTL(dir));
    };
    {
        size_t a = 0;
        for (size_t k = 0; k < items.size(); ++k)
            if (!items[k].image && items[k].cp == '\n') {
                resolve(a, k);
                a = k + 1;
            }
        // The last paragraph has no break to end it. "a\n" therefore has two paragraphs, the
        // second one empty.
        resolve(a, items.size());
    }

    // 2. Tokens: words, spaces, single wide characters, images, line breaks;
    // a token never spans two bidi levels.
    std::vector<Token> tokens;
    int lastFace = 0;
    const Span* lastSpan = nullptr;
    for (const Item& it : items) {
        const Span& sp = *it.span;
        // A face index from a regular span could name another face in the bold chain, so each span
        // starts again at 0.
        if (&sp != lastSpan) {
            lastFace = 0;
            lastSpan = &sp;
        }
        if (it.image) {
            Token t;
            t.image = true;
            t.span = &sp;
            t.level = it.level;
            t.para = it.para;
            t.first = t.last = it.cp;
            Vec2 sz{static_cast<float>(fmt.size), static_cast<float>(fmt.size)};
            if (PackageItem* pi = UIPackage::GetItemByURL(sp.image)) sz = pi->size;
            float maxH = static_cast<float>(fmt.size) * 1.5f;
            // Tall images shrink to one and a half times the font size and keep their shape: at
            // size 20 the limit is 30, and 120 x 60 becomes 60 x 30.
            if (sz.y > maxH && sz.y > 0) sz = {sz.x * maxH / sz.y, maxH};
            t.w = sz.x;
            t.h = sz.y;
            // Centres the image on the text's height, then lifts it by a fifth of that height.
            // With height 24, ascent 18 and an image of 30 this is 18 + 3 + 4.8 = 25.8. The cap at
            // the image's own height keeps its lower edge from rising above the baseline.
            t.ascent = std::min(sz.y, baseAscent + (sz.y - baseHeight) / 2 + baseHeight * 0.2f);
            tokens.push_back(t);
            continue;
        }
        const auto& ch = sp.bold ? boldChain : chain;
        uint32_t cp = it.cp;
        if (cp == '\n') {
            Token t;
            t.newline = true;
            t.span = &sp;
            t.para = it.para;
            tokens.push_back(t);
            continue;
        }
        bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
        bool odd = (it.level & 1) != 0;
        // Spaces, digits and ASCII punctuation ask for the face of the text before them, so they
        // do not split a run needlessly.
        int preferred = (space || isNeutral(cp)) ? lastFace : -1;
        // A right-to-left face shapes its run backwards: digits and spaces of a
        // left-to-right stretch must not ride along in one.
        if (preferred >= 0 && !ch.empty() && static_cast<size_t>(preferred) < ch.size() &&
            ch[static_cast<size_t>(preferred)]->rtl != odd)
            preferred = -1;
        int face = FontManager::FaceFor(ch, cp, preferred);
        // Neutral characters leave lastFace alone, so a whole string of them follows the last real
        // letter.
        if (!space && !isNeutral(cp)) lastFace = face;
        bool wide = isWideBreak(cp);
        // Fetched anew for each character, since push_back may move the tokens.
        Token* back = tokens.empty() ? nullptr : &tokens.back();
        // A token grows only within one span, face and level. Spaces and wide characters stand
        // alone, which gives the wrap loop its break points: "ab 漢字c" becomes "ab", " ", "漢", "字",
        // "c".
        bool join = back && !back->newline && !back->image && back->span == &sp && back->face == face &&
                    back->level == it.level && !wide && !back->space && !space && !isWideBreak(back->first);
        if (join) {
            back->text += it.bytes;
            back->last = cp;
        } else {
            Token t;
            t.text = it.bytes;
            t.face = face;
            t.span = &sp;
            t.space = space;
            t.level = it.level;
            t.para = it.para;
            t.first = t.last = cp;
            tokens.push_back(t);
        }
    }
    for (auto& t : tokens) {
        if (t.image || t.newline) continue;
        // Must choose the chain by the same flag as when the face was picked, or the index would
        // point at the wrong font.
        const auto& ch = t.span->bold ? boldChain : chain;
        FontFace* f = ch.empty() ? nullptr : ch[static_cast<size_t>(t.face)];
        t.w = measure(f, t.text);
        t.h = f ? static_cast<float>(f->height) : baseHeight;
        t.ascent = f ? static_cast<float>(f->ascent) : baseAscent;
    }

    // 3. Lines: greedy wrap in logical order, by the line-break rules above.
    std::vector<std::vector<Token*>> rows(1);
    // Runs parallel to rows and gives the paragraph of each row; whatever adds a row must add an
    // entry here too.
    std::vector<int> rowPara(1, 0);
    float lineW = 0;
    bool wrap = maxWidth > 0 && !singleLine;
    for (auto& t : tokens) {
        if (t.newline) {
            // In single-line mode breaks simply vanish, so "a\nb" reads "ab", and the row keeps
            // the first paragraph's direction.
            if (singleLine) continue;
            rows.emplace_back();
            // The break belongs to the paragraph it ends, so the new row starts the next one.
            rowPara.push_back(t.para + 1);
            lineW = 0;
            continue;
        }
        auto& row = rows.back();
        bool hang = !t.image && noLineStart(t.first);  // a closing mark stays on its line, past the edge if need be
        bool glued = !row.empty() && !row.back()->image && !row.back()->space && noLineEnd(row.back()->last);
        // The half pixel absorbs rounding: with a limit of 99.6, a row of 60 plus a word of 40
        // still fits. A token wider than the limit is not split; it gets a row and runs past the
        // edge. An opening mark alone on its row is not moved, as that would leave an empty row
        // behind.
        if (wrap && !row.empty() && lineW + t.w > maxWidth + 0.5f && !t.space && !hang && !(glued && row.size() == 1)) {
            // An opening mark goes down with what it opens.
            std::vector<Token*> carry;
            if (glued) {
                carry.push_back(row.back());
                row.pop_back();
            }
            // Adding a row may move the others, so the row reference is not used past this point.
            rows.emplace_back(carry);
            rowPara.push_back(t.para);
            lineW = 0;
            for (Token* c : carry) lineW += c->w;
        }
        // This holds after an explicit line break too; the first row alone keeps its leading
        // spaces.
        if (t.space && rows.back().empty() && rows.size() > 1) continue;  // no leading space after a wrap
        rows.back().push_back(&t);
        lineW += t.w;
    }

    // 4. Runs: neighbouring tokens of one face, style and level merge; the runs
    // are put in visual order and measured whole.
    float y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto& row = rows[r];
        // Trailing spaces take no room at the end of a line.
        while (!row.empty() && row.back()->space) row.pop_back();
        TextLine line;
        line.y = y;
        line.rtl = static_cast<size_t>(rowPara[r]) < paraRtl.size() && paraRtl[static_cast<size_t>(rowPara[r])];
        float ascent = 0, descent = 0;
        // Ascent and descent are maximised apart, so all tokens share one baseline. With ascents
        // of 18 and 24, the smaller token starts 6 lower.
        for (Token* t : row) {
            ascent = std::max(ascent, t->ascent);
            descent = std::max(descent, t->h - t->ascent);
        }
        // A blank line still takes the height of the base font.
        if (row.empty()) {
            ascent = baseAscent;
            descent = baseHeight - baseAscent;
        }
        // Holds the level of each run in line.runs; the two lists must grow and be reordered
        // together.
        std::vector<FriBidiLevel> runLevels;
        for (Token* t : row) {
            const auto& ch = t->span->bold ? boldChain : chain;
            FontFace* face = ch.empty() ? nullptr : ch[static_cast<size_t>(t->face)];
            // Compares style values, not span pointers, so neighbouring spans that look alike and
            // share a link become one run. Images always stay separate.
            bool canMerge = !line.runs.empty() && !t->image && line.runs.back().image.empty() &&
                            line.runs.back().color == t->span->color && line.runs.back().link == t->span->link &&
                            line.runs.back().face == face && runLevels.back() == t->level;
            if (canMerge) {
                line.runs.back().text += t->text;
                continue;
            }
            TextRun run;
            run.color = t->span->color;
            run.link = t->span->link;
            if (t->image) {
                run.image = t->span->image;
                run.w = t->w;
                run.h = t->h;
                run.y = y + ascent - t->ascent;
            } else {
                run.text = t->text;
                run.face = face;
                if (fmt.outline > 0) {
                    const auto& och = fm.Chain(fmt.font, fmt.size, t->span->bold, fmt.outline);
                    // The outline chain is read with the index found in the plain chain, hence the
                    // bounds check; the outline face is set only if Ensure accepts it.
                    if (static_cast<size_t>(t->face) < och.size() && fm.Ensure(och[static_cast<size_t>(t->face)]))
                        run.outlineFace = och[static_cast<size_t>(t->face)];
                }
                run.h = t->h;
                run.y = y + ascent - t->ascent;
            }
            line.runs.push_back(run);
            runLevels.push_back(t->level);
        }
        // Visual order: from the highest level down to the lowest odd one,
        // every stretch of runs at that level or above is reversed.
        if (!runLevels.empty()) {
            int high = *std::max_element(runLevels.begin(), runLevels.end());
            // Stays at 1000 when no level is odd, so the loop below does not run and purely
            // left-to-right lines keep their order.
            int lowOdd = 1000;
            for (auto l : runLevels)
                if (l & 1) lowOdd = std::min(lowOdd, static_cast<int>(l));
            // For runs A B C D with levels 0 1 2 1, level 2 turns C alone around, then level 1
            // reverses B C D, giving A D C B. The number inside right-to-left text ends up between
            // its neighbours.
            for (int lev = high; lev >= lowOdd && lev > 0; --lev) {
                for (size_t k = 0; k < runLevels.size();) {
                    if (runLevels[k] < lev) { ++k; continue; }
                    size_t e = k;
                    while (e < runLevels.size() && runLevels[e] >= lev) ++e;
                    std::reverse(line.runs.begin() + static_cast<long>(k), line.runs.begin() + static_cast<long>(e));
                    // The levels move along, because the next pass and the direction of each run
                    // read them by position.
                    std::reverse(runLevels.begin() + static_cast<long>(k), runLevels.begin() + static_cast<long>(e));
                    k = e;
                }
            }
        }
        float x = 0;
        for (size_t k = 0; k < line.runs.size(); ++k) {
            TextRun& run = line.runs[k];
            // Odd levels run right to left, even ones left to right.
            run.rtl = (runLevels[k] & 1) != 0;
            if (run.image.empty()) {
                // Faces shape in their own direction; where that differs from the
                // run's, the characters go in reversed so they come out in order.
                bool faceRtl = run.face && run.face->rtl;
                // Brackets are mirrored only for a right-to-left run in a left-to-right face; the
                // opposite case is a plain reversal.
                if (faceRtl != run.rtl) run.text = reversed(run.text, run.rtl);
                // Measured after merging and reversing, on the very string kept in the run, so x
                // positions match it.
                run.w = measure(run.face, run.text);
            }
            run.x = x;
            x += run.w;
        }
        line.width = x;
        line.ascent = ascent;
        line.height = ascent + descent;
        // lines.size() is the index of the line being built, so this must come before the push
        // below. A link that wraps or changes style gets one rectangle per run.
        for (auto& run : line.runs)
            if (!run.link.empty()) links.push_back({{run.x, run.y, run.w, run.h}, run.link, static_cast<int>(lines.size())});
        textWidth = std::max(textWidth, line.width);
        y += line.height + fmt.leading;
        lines.push_back(std::move(line));
    }
    // Leading goes between lines, so the last one is taken off: three lines of 24 with leading 4
    // give 84 - 4 = 80. Even empty text has one row and so one line's height.
    textHeight = lines.empty() ? 0 : y - fmt.leading;
    // Makes room for the outline on both sides; the runs and link rectangles are not shifted by
    // it.
    if (fmt.outline > 0) {
        textWidth += 2.f * static_cast<float>(fmt.outline);
        textHeight += 2.f * static_cast<float>(fmt.outline);
    }
}

}  // namespace gui
