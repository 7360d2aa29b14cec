/*
 * Paints the consent question by building one UI component, keeping it in a shared slot and
 * drawing it from a hook on the ad overlay. Install only sets the hook; the component is built
 * inside it at the first paint, and again if it was disposed. Uninstall clears the hook before it
 * disposes the component, so no later paint can build a new one.
 */
#include "app/ConsentLook.h"

#include <memory>
#include <string>

#include "framework/lang/MutilLge.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "phone/ads/AdOverlay.h"

namespace app {

namespace {
std::shared_ptr<gui::GComponent>& look() {
    static std::shared_ptr<gui::GComponent> wnd;
    return wnd;
}

// The keys are the Chinese texts themselves; a missing or empty value gives the English fallback.
std::string word(const std::string& key, const char* fallback) {
    auto v = MutilLge::GetValue(key);
    return v && !v->empty() ? *v : fallback;
}

void build() {
    gui::UIPackage::AddPackage("UI/Consent");
    auto obj = gui::UIPackage::CreateObject("Consent", "ConsentWnd");
    // If creation fails the slot stays null: nothing is drawn and the next paint tries again.
    look() = obj ? obj->asCom() : nullptr;
    auto& w = look();
    if (!w) return;
    if (auto t = w->GetChild("title")) t->SetText(word("个性化广告？", "Personalised ads?"));
    if (auto b = w->GetChild("body"))
        b->SetText(word("我们可以根据您的兴趣展示广告吗？无论如何选择，游戏都完全一样。",
                        "May we show ads chosen for your interests? The game is the same either way."));
    if (auto y = w->GetChild("_Yes")) y->SetText(word("是，个性化", "Yes, personalise"));
    if (auto n = w->GetChild("_No")) n->SetText(word("不，谢谢", "No, thanks"));
}
}  // namespace

void ConsentLook::Install() {
    phone::AdOverlay::ConsentPainter() = [](SDL_Renderer* r) {
        gui::GRoot* root = gui::GRoot::inst();
        if (!root) return;
        // Built when first asked, so its words are in the language of that moment.
        if (!look() || look()->isDisposed()) build();
        if (look()) root->DrawDetached(r, look().get());
    };
}

void ConsentLook::Uninstall() {
    phone::AdOverlay::ConsentPainter() = nullptr;
    if (look()) look()->Dispose();
    look().reset();
}

}  // namespace app
