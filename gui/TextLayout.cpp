#include "gui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "gui/FontManager.h"
#include "gui/PackageItem.h"
#include "gui/UIPackage.h"

namespace gui {

namespace {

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
    if (!ubb) {
        out.push_back({s, fmt.color, fmt.bold, {}, {}});
        return out;
    }
    std::vector<Color> colors{fmt.color};
    int bold = fmt.bold ? 1 : 0;
    std::vector<std::string> links;
    std::string cur;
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
                    links.push_back("");
                } else if (tag == "/url") {
                    flush();
                    if (!links.empty()) links.pop_back();
                } else if (tag == "img") {
                    size_t end = s.find("[/img]", close);
                    if (end == std::string::npos) {
                        handled = false;
                    } else {
                        flush();
                        Span sp;
                        sp.image = s.substr(close + 1, end - close - 1);
                        sp.link = links.empty() ? std::string() : links.back();
                        out.push_back(sp);
                        i = end + 6;
                        continue;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        cur += s[i++];
    }
    flush();
    return out;
}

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
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 63);
        ++i;
    }
    return cp;
}

bool isWideBreak(uint32_t cp) {
    // Ideographs and kana may break anywhere.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x30FF);
}

bool isRtl(uint32_t cp) { return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFEFC); }
bool isNeutral(uint32_t cp) { return cp == ' ' || cp == '\t' || (cp >= '0' && cp <= '9') || (cp < 0x80 && std::ispunct(static_cast<int>(cp))); }

struct Token {
    std::string text;
    int face = 0;
    const Span* span = nullptr;
    bool space = false;
    bool newline = false;
    float w = 0, h = 0, ascent = 0;
    bool image = false;
};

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
    for (auto& sp : parseUbb(text, f, true)) out += sp.text;
    return out;
}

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
    float baseHeight = chain.empty() ? static_cast<float>(fmt.size) : static_cast<float>(chain[0]->height);
    float baseAscent = chain.empty() ? static_cast<float>(fmt.size) : static_cast<float>(chain[0]->ascent);

    // 1. Tokens: words, spaces, single wide characters, images, line breaks.
    std::vector<Token> tokens;
    for (const Span& sp : spans) {
        if (!sp.image.empty()) {
            Token t;
            t.image = true;
            t.span = &sp;
            Vec2 sz{static_cast<float>(fmt.size), static_cast<float>(fmt.size)};
            if (PackageItem* pi = UIPackage::GetItemByURL(sp.image)) sz = pi->size;
            float maxH = static_cast<float>(fmt.size) * 1.5f;
            if (sz.y > maxH && sz.y > 0) sz = {sz.x * maxH / sz.y, maxH};
            t.w = sz.x;
            t.h = sz.y;
            t.ascent = std::min(sz.y, baseAscent + (sz.y - baseHeight) / 2 + baseHeight * 0.2f);
            tokens.push_back(t);
            continue;
        }
        const auto& ch = sp.bold ? boldChain : chain;
        size_t i = 0;
        int lastFace = 0;
        while (i < sp.text.size()) {
            size_t start = i;
            uint32_t cp = decode(sp.text, i);
            std::string piece = sp.text.substr(start, i - start);
            if (cp == '\r') continue;
            if (cp == '\n') {
                Token t;
                t.newline = true;
                t.span = &sp;
                tokens.push_back(t);
                continue;
            }
            bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
            int face = FontManager::FaceFor(ch, cp, (space || isNeutral(cp)) ? lastFace : -1);
            if (!space && !isNeutral(cp)) lastFace = face;
            bool wide = isWideBreak(cp);
            Token* back = tokens.empty() ? nullptr : &tokens.back();
            bool join = back && !back->newline && !back->image && back->span == &sp && back->face == face &&
                        back->space == space && !wide && !(back->text.size() && isWideBreak(cp)) && !back->space &&
                        !space;
            if (join && back->text.size()) {
                // A wide character never joins, and nothing joins after one.
                size_t j = 0;
                uint32_t first = decode(back->text, j);
                if (isWideBreak(first)) join = false;
            }
            if (join) {
                back->text += piece;
            } else {
                Token t;
                t.text = piece;
                t.face = face;
                t.span = &sp;
                t.space = space;
                tokens.push_back(t);
            }
        }
    }
    // A space between right-to-left text and something else belongs to the
    // surrounding left-to-right text, so it is not drawn inside the RTL run.
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (!t.space || t.image) continue;
        const auto& ch = t.span->bold ? boldChain : chain;
        if (ch.empty() || !ch[static_cast<size_t>(t.face)]->rtl) continue;
        bool nextRtl = k + 1 < tokens.size() && !tokens[k + 1].image && !tokens[k + 1].newline &&
                       tokens[k + 1].span == t.span && tokens[k + 1].face == t.face;
        bool prevRtl = k > 0 && !tokens[k - 1].image && tokens[k - 1].span == t.span && tokens[k - 1].face == t.face;
        if (!(nextRtl && prevRtl)) t.face = 0;
    }
    for (auto& t : tokens) {
        if (t.image || t.newline) continue;
        const auto& ch = t.span->bold ? boldChain : chain;
        FontFace* f = ch.empty() ? nullptr : ch[static_cast<size_t>(t.face)];
        t.w = measure(f, t.text);
        t.h = f ? static_cast<float>(f->height) : baseHeight;
        t.ascent = f ? static_cast<float>(f->ascent) : baseAscent;
    }

    // 2. Lines: greedy wrap.
    std::vector<std::vector<Token*>> rows(1);
    float lineW = 0;
    bool wrap = maxWidth > 0 && !singleLine;
    for (auto& t : tokens) {
        if (t.newline) {
            if (singleLine) continue;
            rows.emplace_back();
            lineW = 0;
            continue;
        }
        if (wrap && !rows.back().empty() && lineW + t.w > maxWidth + 0.5f && !t.space) {
            rows.emplace_back();
            lineW = 0;
        }
        if (t.space && rows.back().empty() && rows.size() > 1) continue;  // no leading space after a wrap
        rows.back().push_back(&t);
        lineW += t.w;
    }

    // 3. Runs: neighbouring tokens of one face and style merge, measured again whole.
    float y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        TextLine line;
        line.y = y;
        bool rtlLine = false;
        for (Token* t : rows[r]) {
            if (t->image) continue;
            size_t i = 0;
            bool found = false;
            while (i < t->text.size()) {
                uint32_t cp = decode(t->text, i);
                if (isRtl(cp)) { rtlLine = true; found = true; break; }
                if (std::isalpha(static_cast<int>(cp < 128 ? cp : 'a')) || cp > 0x2E80) { found = true; break; }
            }
            if (found) break;
        }
        float x = 0;
        float ascent = 0, descent = 0;
        for (Token* t : rows[r]) {
            ascent = std::max(ascent, t->ascent);
            descent = std::max(descent, t->h - t->ascent);
        }
        if (rows[r].empty()) {
            ascent = baseAscent;
            descent = baseHeight - baseAscent;
        }
        for (Token* t : rows[r]) {
            const auto& ch = t->span->bold ? boldChain : chain;
            bool canMerge = !line.runs.empty() && !t->image && line.runs.back().image.empty() &&
                            line.runs.back().color == t->span->color && line.runs.back().link == t->span->link &&
                            !ch.empty() && line.runs.back().face == ch[static_cast<size_t>(t->face)];
            if (canMerge) {
                TextRun& run = line.runs.back();
                run.text += t->text;
                run.w = measure(run.face, run.text);
                x = run.x + run.w;
                continue;
            }
            TextRun run;
            run.x = x;
            run.color = t->span->color;
            run.link = t->span->link;
            if (t->image) {
                run.image = t->span->image;
                run.w = t->w;
                run.h = t->h;
                run.y = y + ascent - t->ascent;
            } else {
                run.text = t->text;
                run.face = ch.empty() ? nullptr : ch[static_cast<size_t>(t->face)];
                if (fmt.outline > 0) {
                    const auto& och = fm.Chain(fmt.font, fmt.size, t->span->bold, fmt.outline);
                    if (static_cast<size_t>(t->face) < och.size() && fm.Ensure(och[static_cast<size_t>(t->face)]))
                        run.outlineFace = och[static_cast<size_t>(t->face)];
                }
                run.w = measure(run.face, run.text);
                run.h = t->h;
                run.y = y + ascent - t->ascent;
            }
            x += run.w;
            line.runs.push_back(run);
        }
        // Trailing spaces do not count towards the width.
        line.width = x;
        if (!line.runs.empty() && line.runs.back().image.empty()) {
            std::string& s = line.runs.back().text;
            size_t end = s.find_last_not_of(" \t");
            if (end != s.size() - 1) line.width = line.runs.back().x + measure(line.runs.back().face, s.substr(0, end == std::string::npos ? 0 : end + 1));
        }
        if (rtlLine) {
            // A right-to-left line shows its runs in reverse order.
            for (auto& run : line.runs) run.x = line.width - run.x - run.w;
        }
        line.ascent = ascent;
        line.height = ascent + descent;
        for (auto& run : line.runs)
            if (!run.link.empty()) links.push_back({{run.x, run.y, run.w, run.h}, run.link, static_cast<int>(lines.size())});
        textWidth = std::max(textWidth, line.width);
        y += line.height + fmt.leading;
        lines.push_back(std::move(line));
    }
    textHeight = lines.empty() ? 0 : y - fmt.leading;
    if (fmt.outline > 0) {
        textWidth += 2.f * static_cast<float>(fmt.outline);
        textHeight += 2.f * static_cast<float>(fmt.outline);
    }
}

}  // namespace gui
