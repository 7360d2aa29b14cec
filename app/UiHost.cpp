/*
 * Brings the UI toolkit up on the running engine and takes it down again with the component.
 */
#include "app/UiHost.h"

#include "app/ConsentLook.h"
#include "app/DesktopNotice.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/boot/AppParam.h"
#include "gui/GRoot.h"
#include "gui/TextureCache.h"
#include "gui/UIConfig.h"
#include "gui/UIPackage.h"

namespace app {

void UiHost::Awake() {
    engine::Engine* e = engine::Engine::Instance();
    // Without an engine nothing is attached or installed and root_ stays empty.
    if (!e) return;
    root_ = gui::GRoot::Attach(*e);
    AppParam::ContentScaleSource = [] { return gui::GRoot::contentScaleFactor(); };
    gui::UIConfig::defaultFont = "DOSIS-SEMIBOLD";
    // After the UI's draw hook, so effects come out above the windows.
    engine::ParticleWorld::Install(*e);
    ConsentLook::Install();
    DesktopNotice::Install();
}

UiHost::~UiHost() {
    ConsentLook::Uninstall();
    DesktopNotice::Uninstall();
    // Packages and root go before the cached textures, and the cache loses its renderer only after
    // it has been cleared.
    gui::UIPackage::RemoveAllPackages();
    root_.reset();
    gui::TextureCache::inst().Clear();
    gui::TextureCache::inst().SetRenderer(nullptr);
    AppParam::ContentScaleSource = nullptr;
}

}  // namespace app
