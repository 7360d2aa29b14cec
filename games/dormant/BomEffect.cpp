/*
 * Plays the end of a box as a chain of tweens: it shrinks to 0.9, swings towards 1.1 repeatedly,
 * then gives way to a ColorBox burst and is disposed. The callbacks hold the box weakly, so a box
 * released earlier ends the chain quietly.
 */
#include "games/dormant/BomEffect.h"

#include "engine/Log.h"
#include "framework/effects/ColorBox.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GTweener.h"

void BomEffect::BomDestroy(const std::shared_ptr<gui::GButton>& box) {
    if (!box) {
        engine::Log::Error("没找到!!!");
        return;
    }
    if (auto mask = box->GetController("BomMask")) mask->SetSelectedIndex(1);
    std::weak_ptr<gui::GButton> weak = box;
    box->TweenScale({0.9f, 0.9f}, 0.2f)->SetEase(gui::EaseType::SineInOut)->OnComplete([weak] {
        auto b = weak.lock();
        if (!b) return;
        b->TweenScale({1.1f, 1.1f}, 0.2f)->SetEase(gui::EaseType::SineInOut)->SetRepeat(5, true)->OnComplete([weak] {
            auto b2 = weak.lock();
            if (!b2 || b2->isDisposed()) return;
            gui::Color c = gui::Color::White();
            // The icon's colour and the box's centre are read before Dispose, while the box still
            // has them; without an icon the burst is white.
            if (auto icon = b2->GetChild("icon")) c = icon->color();
            const gui::Vec2 centre = b2->LocalToGlobal({b2->width() / 2, b2->height() / 2});
            ColorBox::Get(Vector2(centre), engine::Rgba{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f});
            b2->Dispose();
        });
    });
}
