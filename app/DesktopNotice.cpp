/*
 * Shows a text on a plate that grows and fades in, then fades out and is disposed; Install routes
 * the bridge's notice keys through the language table into Show.
 */
#include "app/DesktopNotice.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "framework/effects/NotePlate.h"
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
    auto note = NotePlate::Make(text, NotePlate::Style{});
    note->SetName("_Notice");
    note->SetXY(360, 1112);  // above the bottom banner
    note->SetRenderLayer(8);
    note->SetScale(0.6f, 0.6f);
    note->SetAlpha(0);
    root->AddChild(note);
    note->TweenScale({1, 1}, 0.2f)->SetEase(gui::EaseType::BackOut);
    note->TweenFade(1, 0.15f);
    // The callbacks hold only a weak pointer, so they neither keep a removed plate alive nor touch
    // it.
    std::weak_ptr<gui::GComponent> weak = note;
    // The delay counts from creation: the fade starts at 1.8 s and, taking 0.4 s, ends at about
    // 2.2 s.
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
        // A key with no words is shown as the key itself.
        Show(v && !v->empty() ? *v : key);
    };
}

void DesktopNotice::Uninstall() { phone::JavaBridge::Notice() = nullptr; }

}  // namespace app
