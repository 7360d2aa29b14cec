#include "app/DesktopNotice.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "framework/lang/MutilLge.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "phone/bridge/JavaBridge.h"

namespace app {

void DesktopNotice::Show(const std::string& text) {
    gui::GRoot* root = gui::GRoot::inst();
    if (!root || text.empty()) return;
    engine::Log::Info("notice: " + text);
    auto label = std::make_shared<gui::GTextField>();
    gui::TextFormat fmt = label->textFormat();
    fmt.size = 34;
    fmt.color = gui::Color::White();
    fmt.outline = 3;
    fmt.outlineColor = gui::Color{42, 26, 94, 255};
    fmt.align = gui::AlignType::Center;
    label->SetTextFormat(fmt);
    label->SetAutoSize(gui::AutoSizeType::Both);
    label->SetText(text);
    const float padX = 36, padY = 18;
    float w = std::min(660.0f, label->width() + 2 * padX), h = label->height() + 2 * padY;
    if (label->width() > w - 2 * padX) {
        label->SetAutoSize(gui::AutoSizeType::Shrink);
        label->SetSize(w - 2 * padX, h - 2 * padY);
    }
    label->SetXY(padX, padY);
    label->SetTouchable(false);
    auto note = std::make_shared<gui::GComponent>();
    note->SetName("_Notice");
    note->SetSize(w, h);
    note->SetTouchable(false);
    auto plate = std::make_shared<gui::GGraph>();
    plate->SetShape(gui::ShapeType::RoundRect);
    plate->SetCornerRadius(h / 2);
    plate->SetFillColor(gui::Color{59, 42, 107, 242});
    plate->SetStrokeColor(gui::Color{142, 124, 255, 255});
    plate->SetStrokeWidth(4);
    plate->SetSize(w, h);
    note->AddChild(plate);
    note->AddChild(label);
    note->SetPivot(0.5f, 0.5f, true);
    note->SetXY(360, 1112);  // above the bottom banner
    note->SetRenderLayer(8);
    note->SetScale(0.6f, 0.6f);
    note->SetAlpha(0);
    root->AddChild(note);
    note->TweenScale({1, 1}, 0.2f)->SetEase(gui::EaseType::BackOut);
    note->TweenFade(1, 0.15f);
    std::weak_ptr<gui::GComponent> weak = note;
    gui::GTween::DelayedCall(1.8f)->OnComplete([weak] {
        auto n = weak.lock();
        if (!n || n->isDisposed()) return;
        n->TweenFade(0, 0.4f)->OnComplete([weak] {
            if (auto m = weak.lock()) m->Dispose();
        });
    });
}

void DesktopNotice::Install() {
    phone::JavaBridge::Notice() = [](const std::string& key) {
        auto v = MutilLge::GetValue(key);
        Show(v && !v->empty() ? *v : key);
    };
}

void DesktopNotice::Uninstall() { phone::JavaBridge::Notice() = nullptr; }

}  // namespace app
