/*
 * Lays out text in several scripts and checks the lines that come out: visual order of
 * mixed-direction text, right alignment, line breaks around Japanese marks, and shrinking of long
 * labels. The order and line break tests build a TextLayout directly, while the alignment and
 * shrinking tests go through a GTextField added to root. The small helpers turn a line's runs back
 * into the string seen on screen, so an expected value can be put together from text in reading
 * order.
 */
#include <string>
#include <vector>

#include "gui/FontManager.h"
#include "gui/GTextField.h"
#include "gui/GuiTestHost.h"
#include "gui/TextLayout.h"

namespace gui {

namespace {
// Decodes UTF-8, with the top bits of the first byte giving the length. For the bytes C3 A9, C3 >>
// 5 is 6, so n is 2; the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
std::vector<uint32_t> cps(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = n == 1 ? c : n == 2 ? c & 31 : n == 3 ? c & 15 : c & 7;
        for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 63);
        i += static_cast<size_t>(n);
        out.push_back(cp);
    }
    return out;
}
// The inverse of cps for code points below 0x10000, which take at most three bytes; the letters in
// these cases all lie there.
std::string utf8(const std::vector<uint32_t>& v) {
    std::string s;
    for (uint32_t cp : v) {
        if (cp < 0x80) s += static_cast<char>(cp);
        else if (cp < 0x800) { s += static_cast<char>(0xC0 | (cp >> 6)); s += static_cast<char>(0x80 | (cp & 63)); }
        else { s += static_cast<char>(0xE0 | (cp >> 12)); s += static_cast<char>(0x80 | ((cp >> 6) & 63)); s += static_cast<char>(0x80 | (cp & 63)); }
    }
    return s;
}
// Right-to-left letters as they stand on screen, left to right.
std::string R(const std::string& s) {
    // Reverses code points and not bytes, which would break up multi-byte letters. A combining
    // mark moves as a code point of its own, in expected and actual text alike.
    auto v = cps(s);
    return utf8({v.rbegin(), v.rend()});
}
// A line as it appears, left to right: a right-to-left face draws its text backwards.
std::string visual(const TextLine& line) {
    std::string out;
    // Runs are joined in stored order, so a run in the wrong place shows up as a wrong string.
    for (const auto& run : line.runs) out += run.face && run.face->rtl ? R(run.text) : run.text;
    return out;
}
}  // namespace

TEST_F(GuiTest, BidiTextKeepsNumbersAndLatinInOrder) {
    struct Case { std::string logical, visual; bool rtl; };
    const Case cases[] = {
        {"Free 100", "Free 100", false},
        {"المكافأة 100", "100 " + R("المكافأة"), true},
        {"استلام x2", "x2 " + R("استلام"), true},
        {"500 عملة", R("عملة") + " 500", true},           // a leading number stays at the line's start (right)
        {"مرحبا Puzzle Parlour!", "!Puzzle Parlour " + R("مرحبا"), true},
        {"النقاط ١٢٣", "١٢٣ " + R("النقاط"), true},      // Arabic-Indic digits too
        {"שלום 500 עולם", R("עולם") + " 500 " + R("שלום"), true},
        {"Get العربية now", "Get " + R("العربية") + " now", false},
        {"(100) نقطة", R("نقطة") + " (100)", true},
        {"سجّل الدخول 1 مرة", R(" مرة") + "1" + R("سجّل الدخول "), true},
    };
    for (const auto& c : cases) {
        TextLayout l;
        TextFormat f;
        // A maxWidth of 0 turns wrapping off, so each case must give exactly one line.
        l.Build(c.logical, f, false, 0, false);
        ASSERT_EQ(l.lines.size(), 1u) << c.logical;
        EXPECT_EQ(visual(l.lines[0]), c.visual) << c.logical;
        EXPECT_EQ(l.lines[0].rtl, c.rtl) << c.logical;
        // Runs sit side by side from the left.
        float x = 0;
        // The sum of the widths so far is where the next run must start, so a gap or an overlap
        // fails. Right-to-left lines start at 0 here too.
        for (const auto& run : l.lines[0].runs) {
            EXPECT_NEAR(run.x, x, 0.01f) << c.logical;
            x += run.w;
        }
    }
}

TEST_F(GuiTest, RightToLeftLinesAlignRight) {
    auto t = std::make_shared<GTextField>();
    t->SetAutoSize(AutoSizeType::None);
    t->SetSize(600, 60);
    t->SetText("استلام x2");
    root->AddChild(t);
    Frames(1);
    ASSERT_EQ(t->layout().lines.size(), 1u);
    // The short line in a 600 wide field must start beyond its middle, though no alignment was
    // set.
    EXPECT_GT(t->LineOrigin(0).x, 300);
    // No frame runs after this change, so LineOrigin must already answer for the new text.
    t->SetText("Collect x2");
    EXPECT_LT(t->LineOrigin(0).x, 10);
}

}  // namespace gui

namespace gui {

TEST_F(GuiTest, JapaneseClosingMarksNeverStartALine) {
    const std::string text = "コインを手に入れよう！「無料」でもらえます。";
    TextFormat f;
    f.size = 30;
    TextLayout whole;
    whole.Build(text, f, false, 0, false);
    int wraps = 0;
    // Every width from one glyph to the whole line puts a break somewhere.
    for (float w = 40; w < whole.textWidth; w += 7) {
        TextLayout l;
        l.Build(text, f, false, w, false);
        if (l.lines.size() > 1) ++wraps;
        for (size_t i = 1; i < l.lines.size(); ++i) {
            // Stops the test here if a line has no runs, as front() below needs one.
            ASSERT_FALSE(l.lines[i].runs.empty());
            const std::string& first = l.lines[i].runs.front().text;
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means the line begins with the mark. The list includes the long vowel sign and a
            // small kana.
            for (const char* mark : {"！", "。", "」", "ー", "ょ"})
                EXPECT_NE(first.rfind(mark, 0), 0u) << "width " << w << " line " << i << ": " << first;
        }
        for (const auto& line : l.lines) {
            const std::string& last = line.runs.back().text;
            // The opening bracket takes three bytes in UTF-8, so the last three bytes are
            // compared: it must not be left alone at a line's end.
            EXPECT_FALSE(last.size() >= 3 && last.compare(last.size() - 3, 3, "「") == 0) << "width " << w;
        }
    }
    // Without enough wrapped widths the checks above would pass with nothing tested.
    EXPECT_GT(wraps, 5);
}

TEST_F(GuiTest, LongLabelsShrinkToAFloorThenWrap) {
    // A lines value of 1 is exact, a larger one is a minimum, and 0 leaves the count unchecked.
    struct Case { const char* text; float w, h; int size; size_t lines; bool shrunk, tooLong; };
    const Case cases[] = {
        {"Settings", 300, 40, 30, 1, false, false},                   // fits as it is
        {"Конфиденциальность", 280, 40, 30, 1, true, false},          // one long word: shrinks, cannot wrap
        {"Бесплатные монеты!", 180, 90, 30, 2, false, false},        // too long to shrink to: wraps at full size
        {"БЕСПЛАТНО", 150, 60, 34, 1, true, false},
        {"Watch a short video to get free coins", 260, 40, 28, 0, true, true},  // past the floor: drawn smaller, reported
    };
    for (const auto& c : cases) {
        auto t = std::make_shared<GTextField>();
        t->SetAutoSize(AutoSizeType::None);
        t->SetFontSize(c.size);
        t->SetSize(c.w, c.h);
        t->SetText(c.text);
        root->AddChild(t);
        const auto& l = t->layout();
        if (c.lines == 1) EXPECT_EQ(l.lines.size(), 1u) << c.text;
        else if (c.lines > 1) EXPECT_GE(l.lines.size(), c.lines) << c.text;
        EXPECT_EQ(t->shrink() < 1, c.shrunk) << c.text << " at " << t->shrink();
        EXPECT_EQ(t->overflows(), c.tooLong) << c.text << " at " << t->shrink();
        // The layout keeps its unshrunk size, so it is scaled before being compared with the box:
        // a width of 300 at a shrink of 0.9 takes 270 and fits in 280. Height is checked only once
        // the text has wrapped.
        EXPECT_TRUE(l.lines.size() <= 1 || l.textHeight * t->shrink() <= c.h + 2) << c.text;
        EXPECT_LE(l.textWidth * t->shrink(), c.w + 0.5f) << c.text;
        t->RemoveFromParent();
    }
}

}  // namespace gui
