/*
 * Builds a note from the inside out: the text is measured first, and the plates are then sized
 * around it.
 */
#include "framework/effects/NotePlate.h"

#include <algorithm>

#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GTextField.h"

std::shared_ptr<gui::GComponent> NotePlate::Make(const std::string& text, const Style& style) {
    auto label = std::make_shared<gui::GTextField>();
    gui::TextFormat fmt = label->textFormat();
    fmt.size = style.fontSize;
    fmt.color = gui::Color::White();
    fmt.outline = 3;
    fmt.outlineColor = gui::Color{42, 26, 94, 255};
    fmt.align = gui::AlignType::Center;
    label->SetTextFormat(fmt);
    label->SetAutoSize(gui::AutoSizeType::Both);
    label->SetText(text);
    label->SetTouchable(false);
    const float w = std::min(style.maxWidth, label->width() + 2 * style.padX);
    const float h = label->height() + 2 * style.padY;
    // With padX 36 and maxWidth 660, a label 700 wide gives w = 660 and is shrunk into 588. The
    // height was taken before shrinking, so the plate stays as tall as for unshrunk text.
    if (label->width() > w - 2 * style.padX) {
        label->SetAutoSize(gui::AutoSizeType::Shrink);
        label->SetSize(w - 2 * style.padX, h - 2 * style.padY);
    }
    label->SetXY(style.padX, style.padY);

    auto note = std::make_shared<gui::GComponent>();
    note->SetSize(w, h);
    note->SetTouchable(false);
    auto plate = [&](gui::Color fill) {
        auto g = std::make_shared<gui::GGraph>();
        g->SetShape(gui::ShapeType::RoundRect);
        // Half the height as radius makes the ends full half circles.
        g->SetCornerRadius(h / 2);
        g->SetFillColor(fill);
        g->SetSize(w, h);
        return g;
    };
    // Children draw in the order they are added: shadow, front plate, then text.
    if (style.shadow) {
        auto shadow = plate(gui::Color{18, 12, 51, 72});
        shadow->SetXY(0, 6);
        note->AddChild(shadow);
    }
    auto front = plate(style.fill);
    front->SetStrokeColor(style.stroke);
    front->SetStrokeWidth(4);
    note->AddChild(front);
    note->AddChild(label);
    // The last argument makes the pivot the anchor too, so SetXY places the note's centre.
    note->SetPivot(0.5f, 0.5f, true);
    return note;
}
