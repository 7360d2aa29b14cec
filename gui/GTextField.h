#pragma once
#include "gui/GObject.h"
#include "gui/TextLayout.h"

namespace gui {

// A text field; with ubbEnabled it reads the rich-text subset. The layout is
// made again only when the text, format or width changes, and rendered runs
// are cached, so unchanged text costs no rendering.
class GTextField : public GObject {
public:
    const char* typeName() const override { return ubbEnabled_ ? "richtext" : "text"; }
    std::string text() const override { return text_; }
    void SetText(const std::string& t) override;
    const TextFormat& textFormat() const { return format_; }
    void SetTextFormat(const TextFormat& f);
    std::string font() const { return format_.font; }
    void SetFont(const std::string& f) { auto x = format_; x.font = f; SetTextFormat(x); }
    int fontSize() const { return format_.size; }
    void SetFontSize(int s) { auto x = format_; x.size = s; SetTextFormat(x); }
    Color color() const override { return format_.color; }
    void SetColor(Color c) override { auto x = format_; x.color = c; SetTextFormat(x); }
    AlignType align() const { return format_.align; }
    void SetAlign(AlignType a) { auto x = format_; x.align = a; SetTextFormat(x); }
    VertAlignType verticalAlign() const { return format_.valign; }
    void SetVerticalAlign(VertAlignType a) { auto x = format_; x.valign = a; SetTextFormat(x); }
    bool bold() const { return format_.bold; }
    void SetBold(bool b) { auto x = format_; x.bold = b; SetTextFormat(x); }
    void SetOutline(int width, Color c) { auto x = format_; x.outline = width; x.outlineColor = c; SetTextFormat(x); }
    AutoSizeType autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSizeType a);
    bool singleLine() const { return singleLine_; }
    void SetSingleLine(bool s);
    bool ubbEnabled() const { return ubbEnabled_; }
    void SetUbbEnabled(bool u);

    float textWidth();
    float textHeight();
    const TextLayout& layout();
    // How many times the layout was made (tests watch that unchanged text is not laid out again).
    int layoutCount() const { return layoutCount_; }
    // The link under a local point; empty when none.
    std::string LinkAt(Vec2 local);
    // The scale the text is drawn at to fit its box (1: as authored).
    float shrink() { EnsureLayout(); return shrink_; }
    // The text does not fit its box at the smallest size a label may shrink to
    // (it is drawn smaller still, or spills out): the box or the words need work.
    bool overflows();
    // Where line i starts inside the field (unscaled), after alignment.
    Vec2 LineOrigin(size_t i);

    void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) override;
    void EnsureLayout() override;

protected:
    void HandleSizeChanged() override;

private:
    Vec2 Offset(const TextLine& line) const;
    bool Fits(float scale) const;
    void FitBox();
    std::string text_;
    TextFormat format_;
    AutoSizeType autoSize_ = AutoSizeType::Both;
    bool singleLine_ = false;
    bool ubbEnabled_ = false;
    bool dirty_ = true;
    bool updating_ = false;
    float shrink_ = 1;
    TextLayout layout_;
    int layoutCount_ = 0;
};

}  // namespace gui
