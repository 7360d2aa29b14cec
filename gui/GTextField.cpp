/*
 * Lays out a text field's string and draws it run by run, shrinking or wrapping it to suit the
 * box. Setters store a value, mark the layout dirty and call EnsureLayout, which rebuilds the
 * lines and, depending on the auto-size mode, resizes the field or picks a scale in shrink_.
 * Readers and DrawContent call EnsureLayout first, so a box change that merely marks the field
 * dirty is picked up at the next read or draw. Line and run positions stay in unshrunk layout
 * units; shrink_ is applied when drawing and undone when a point is looked up.
 */
#include "gui/GTextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "gui/DrawContext.h"
#include "gui/FontManager.h"
#include "gui/PackageItem.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

Color modulate(Color c, float alpha, bool grayed);

// Lays out at once, so an auto-sized field already has its new size when this returns. Equal text
// returns early and costs no rebuild.
void GTextField::SetText(const std::string& t) {
    if (disposed_ || t == text_) return;
    text_ = t;
    dirty_ = true;
    EnsureLayout();
}

void GTextField::SetTextFormat(const TextFormat& f) {
    if (disposed_ || f == format_) return;
    format_ = f;
    dirty_ = true;
    EnsureLayout();
}

// Has no check for an equal value, unlike SetText, so setting the same mode again still rebuilds
// the layout.
void GTextField::SetAutoSize(AutoSizeType a) {
    if (disposed_) return;
    autoSize_ = a;
    dirty_ = true;
    EnsureLayout();
}

void GTextField::SetSingleLine(bool s) {
    if (disposed_) return;
    singleLine_ = s;
    dirty_ = true;
    EnsureLayout();
}

void GTextField::SetUbbEnabled(bool u) {
    if (disposed_) return;
    ubbEnabled_ = u;
    dirty_ = true;
    EnsureLayout();
}

void GTextField::HandleSizeChanged() {
    // EnsureLayout itself calls SetSize; without this guard that would mark the fresh layout dirty
    // again and force a rebuild on each read.
    if (updating_) return;
    // With Both the text decides the box and wrapping ignores the width, so a new size leaves the
    // lines valid.
    if (autoSize_ != AutoSizeType::Both) dirty_ = true;
}

namespace {
// A label that is too long shrinks this far before it wraps.
constexpr float kShrinkFloor = 0.75f;
}  // namespace

bool GTextField::Fits(float scale) const {
    if (layout_.textWidth * scale > width_ + 0.5f) return false;
    // One line may stand taller than its box (boxes are drawn about the font size);
    // wrapped lines must stay inside it.
    return layout_.lines.size() <= 1 || layout_.textHeight * scale <= height_ + 2;
}

bool GTextField::overflows() {
    EnsureLayout();
    if (autoSize_ == AutoSizeType::Both) return false;
    // True also for text that does fit, but only by shrinking below the floor.
    return shrink_ < kShrinkFloor - 0.001f || !Fits(shrink_);
}

void GTextField::FitBox() {
    // Shrink to the floor on one line, then wrap at the box's width (at full
    // size, then smaller), and only as a last resort shrink below the floor.
    bool multi = text_.find('\n') != std::string::npos;
    // shrink_ keeps the 1 that EnsureLayout set, and a later resize marks the field dirty for a
    // real fit.
    if (width_ <= 1 || height_ <= 1) {
        // Not sized yet: nothing to fit into.
        layout_.Build(text_, format_, ubbEnabled_, singleLine_ ? 0 : width_, singleLine_);
        return;
    }
    layout_.Build(text_, format_, ubbEnabled_, 0, singleLine_);
    if (Fits(1)) return;
    // Measures whatever layout_ holds at the time of the call, so it serves both the unwrapped
    // build and the last wrapped one. Height counts only for several lines or an explicit line
    // break, much as in Fits.
    auto scaleFor = [&] {
        float s = layout_.textWidth > 0 ? width_ / layout_.textWidth : 1;
        if ((layout_.lines.size() > 1 || multi) && layout_.textHeight > 0) s = std::min(s, (height_ + 2) / layout_.textHeight);
        return std::clamp(s, 0.05f, 1.0f);
    };
    float s1 = scaleFor();
    // Text 240 wide in a box of 200 gives 0.83 and stays unwrapped; at 400 wide it gives 0.5 and
    // goes on to wrapping. A single-line field takes any scale, down to the clamp of 0.05.
    if (singleLine_ || s1 >= kShrinkFloor) {
        shrink_ = s1;
        return;
    }
    // Largest scale first, so the text shrinks no more than needed. The wrap width is divided by
    // the scale because layout units are unshrunk: a box of 300 at 0.75 wraps at 400, which draws
    // 300 wide.
    for (float s : {1.0f, 0.9f, 0.82f, kShrinkFloor}) {
        layout_.Build(text_, format_, ubbEnabled_, width_ / s, false);
        if (Fits(s)) {
            shrink_ = s;
            return;
        }
    }
    // layout_ is still the build wrapped for 0.75 and is not wrapped again for the smaller scale.
    // If it is 204 tall in a box of 100, the result is 102 / 204 = 0.5.
    shrink_ = std::min(kShrinkFloor, scaleFor());
}

void GTextField::EnsureLayout() {
    if (!dirty_ || disposed_) return;
    // Cleared before the work, so a call that re-enters through SetSize returns at once instead of
    // recursing.
    dirty_ = false;
    ++layoutCount_;
    updating_ = true;
    shrink_ = 1;
    if (autoSize_ == AutoSizeType::Both) {
        layout_.Build(text_, format_, ubbEnabled_, 0, singleLine_);
        SetSize(std::ceil(layout_.textWidth), std::ceil(layout_.textHeight));
    } else if (autoSize_ == AutoSizeType::Height) {
        layout_.Build(text_, format_, ubbEnabled_, singleLine_ ? 0 : width_, singleLine_);
        // A word longer than the width cannot wrap: it shrinks.
        if (layout_.textWidth > width_ + 0.5f && layout_.textWidth > 0) shrink_ = width_ / layout_.textWidth;
        // The width stays as set and the height follows the shrunk text: width 100 with text 125
        // wide gives 0.8, so text 50 tall makes a height of 40.
        SetSize(width_, std::ceil(layout_.textHeight * shrink_));
    } else {
        FitBox();
    }
    updating_ = false;
}

// Unshrunk, like textHeight and layout(); multiply by shrink_ for the drawn size.
float GTextField::textWidth() { EnsureLayout(); return layout_.textWidth; }
float GTextField::textHeight() { EnsureLayout(); return layout_.textHeight; }
const TextLayout& GTextField::layout() { EnsureLayout(); return layout_; }

// Relies on its callers to have run EnsureLayout. The box is divided by shrink_ to match layout
// units: 200 wide at 0.5 counts as 400, so a centred line of 300 starts at 50 and is drawn at 25.
// The y is the same for each line, so a line's own height in the block must come from its runs.
Vec2 GTextField::Offset(const TextLine& line) const {
    float o = static_cast<float>(format_.outline);
    float w = width_ / shrink_, h = height_ / shrink_;
    float x = o, y = o;
    // A right-to-left line starts at the right where the field says left.
    AlignType align = format_.align == AlignType::Left && line.rtl ? AlignType::Right : format_.align;
    if (align == AlignType::Center) x = (w - line.width) / 2;
    else if (align == AlignType::Right) x = w - line.width - o;
    float th = layout_.textHeight;
    if (format_.valign == VertAlignType::Middle) y = (h - th) / 2 + o;
    else if (format_.valign == VertAlignType::Bottom) y = h - th + o;
    return {x, y};
}

Vec2 GTextField::LineOrigin(size_t i) {
    EnsureLayout();
    return i < layout_.lines.size() ? Offset(layout_.lines[i]) : Vec2{};
}

std::string GTextField::LinkAt(Vec2 local) {
    EnsureLayout();
    // Takes the point into layout units: at shrink 0.5 a local x of 50 is tested as 100.
    Vec2 p = local * (1 / shrink_);
    for (auto& l : layout_.links) {
        if (l.line < 0 || l.line >= static_cast<int>(layout_.lines.size())) continue;
        Vec2 off = Offset(layout_.lines[static_cast<size_t>(l.line)]);
        Rect r{l.rect.x + off.x, l.rect.y + off.y, l.rect.w, l.rect.h};
        if (r.Contains(p)) return l.href;
    }
    return {};
}

namespace {
// A run rendered once in white and tinted when drawn.
const TextureInfo* runTexture(FontFace* face, const std::string& text) {
    if (!face || !face->font || text.empty()) return nullptr;
    // The colour is not part of the key, so the same text in another colour reuses the texture.
    std::string key = "txt:" + face->key + "|" + text;
    auto& cache = TextureCache::inst();
    if (auto* t = cache.Find(key)) return t;
    SDL_Surface* s = TTF_RenderUTF8_Blended(face->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    return cache.Put(key, s);
}
}  // namespace

void GTextField::DrawContent(DrawContext& dc, const Affine& m0, float alpha, bool grayed) {
    EnsureLayout();
    if (layout_.lines.empty()) return;
    Affine m = shrink_ != 1 ? m0 * Affine::Scale(shrink_, shrink_) : m0;
    float o = static_cast<float>(format_.outline);
    for (const TextLine& line : layout_.lines) {
        Vec2 off = Offset(line);
        for (const TextRun& run : line.runs) {
            if (!run.image.empty()) {
                if (PackageItem* pi = UIPackage::GetItemByURL(run.image))
                    if (auto* t = pi->Texture(grayed, 0, run.w, run.h))
                        dc.DrawTexture(t->tex, m, {off.x + run.x, off.y + run.y, run.w, run.h}, {0, 0, 1, 1}, modulate(Color::White(), alpha, grayed));
                continue;
            }
            // Blank runs need no texture; the following runs carry their own x, so the gap
            // remains.
            if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
            if (format_.outline > 0 && run.outlineFace) {
                if (auto* t = runTexture(run.outlineFace, run.text)) {
                    // Drawn before the fill so the fill lies on top. The outlined glyphs extend o
                    // further on each side, so the picture starts o to the left and above: with
                    // outline 2, a run at x 10 has its outline at 8.
                    Rect d{off.x + run.x - o, off.y + run.y - o, static_cast<float>(t->w), static_cast<float>(t->h)};
                    dc.DrawTexture(t->tex, m, d, {0, 0, 1, 1}, modulate(format_.outlineColor, alpha, grayed));
                }
            }
            if (auto* t = runTexture(run.face, run.text)) {
                Rect d{off.x + run.x, off.y + run.y, static_cast<float>(t->w), static_cast<float>(t->h)};
                dc.DrawTexture(t->tex, m, d, {0, 0, 1, 1}, modulate(run.color, alpha, grayed));
            }
        }
    }
}

}  // namespace gui
