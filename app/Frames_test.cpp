#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/AppDriver.h"
#include "engine/SoftwareTarget.h"
#include "framework/bus/Msg.h"
#include "gui/GRoot.h"
#include "gui/TextureCache.h"
#include "phone/ads/AdSimulator.h"

namespace {
std::vector<uint32_t> pixels(engine::HeadlessHost& h) {
    SDL_RenderFlush(h.engine().renderer());
    auto* p = static_cast<uint32_t*>(h.surface()->pixels);
    return {p, p + h.surface()->h * (h.surface()->pitch / 4)};
}
size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}
// The picture now against the same frame drawn whole through SDL: every
// cache and our own loops off for the second draw.
size_t differsFromFullDraw(engine::HeadlessHost& h, gui::GRoot* root) {
    auto cached = pixels(h);
    root->drawCaches = false;
    gui::TextureCache::inst().keepPictures = false;
    engine::SetDirectDrawing(false);
    h.engine().InvalidateFrame();
    h.engine().Draw();
    root->drawCaches = true;
    gui::TextureCache::inst().keepPictures = true;
    engine::SetDirectDrawing(true);
    return differing(cached, pixels(h));
}
}  // namespace

// The tasks window over the main window, drawn every frame as the desktop
// does: while it opens, scrolls and the main window's clock ticks under it,
// every frame drawn with the kept window is the frame drawn whole.
TEST(Frames, DialogOverTheMainWindowMatchesFullDrawsWhileItMoves) {
    auto d = app::AppDriver::Fresh(7);
    d->StepMs(3000);
    auto& h = d->host();
    gui::GRoot* root = gui::GRoot::inst();
    ASSERT_NE(root, nullptr);
    auto frame = [&] {
        h.StepFrame(16);
        h.engine().InvalidateFrame();
        h.engine().Draw();
    };
    auto check = [&](const char* when) { EXPECT_EQ(differsFromFullDraw(h, root), 0u) << when; };
    ASSERT_TRUE(d->TapPath("MainWnd/_TaskBtn"));
    bool kept = false;
    for (int i = 0; i < 90; ++i) {  // opening, then open for a second
        frame();
        kept = kept || root->drewKeptLayer();
        if (i % 10 == 9) check("opening and open");
    }
    EXPECT_TRUE(kept);
    // A drag on the list scrolls it, over the kept window.
    h.PointerDown(360, 900);
    frame();
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(360, 900 - 30.0f * static_cast<float>(i));
        frame();
        check("scrolling");
    }
    h.PointerUp(360, 600);
    kept = false;
    for (int i = 0; i < 40; ++i) {
        frame();
        kept = kept || root->drewKeptLayer();
        if (i % 8 == 7) check("after the scroll");
    }
    EXPECT_TRUE(kept);
}

// Our own blend loops stand in for SDL's on the headless surface: the main
// window and two dialogs over it are drawn the same with and without them.
TEST(Frames, OurBlendLoopsDrawWhatSdlDraws) {
    auto d = app::AppDriver::Fresh(8);
    d->StepMs(3000);
    auto& h = d->host();
    gui::GRoot* root = gui::GRoot::inst();
    ASSERT_NE(root, nullptr);
    auto compare = [&](const char* what) {
        h.StepFrame(16);
        root->drawCaches = false;  // every call drawn, by our loops
        h.engine().InvalidateFrame();
        h.engine().Draw();
        root->drawCaches = true;
        EXPECT_EQ(differsFromFullDraw(h, root), 0u) << what;
    };
    compare("main window");
    ASSERT_TRUE(d->TapPath("MainWnd/_TaskBtn"));
    d->StepMs(300);  // half open
    compare("tasks window opening");
    d->StepMs(1000);
    compare("tasks window");
}

// The dice tool window pulses under its dim every frame, and the consent
// card is drawn over the main window by the ad stand-in: frames drawn from
// the kept picture, again only where the pulse changed, and with our own
// translucent fills are the frames drawn whole through SDL.
TEST(Frames, ToolWindowAndConsentCardMatchFullDraws) {
    auto d = app::AppDriver::Fresh(7);
    d->StepMs(3000);
    auto& h = d->host();
    gui::GRoot* root = gui::GRoot::inst();
    ASSERT_NE(root, nullptr);
    auto same = [&](const char* when) {
        h.StepFrame(16);
        h.engine().InvalidateFrame();
        h.engine().Draw();
        bool keptFrame = root->drewKeptFrame();
        EXPECT_EQ(differsFromFullDraw(h, root), 0u) << when;
        return keptFrame;
    };
    ASSERT_TRUE(d->TapPath("MainWnd/_Panel/0"));
    d->StepMs(1000);
    Msg::Send(MsgID::OpenDiceTool);
    bool kept = false;
    for (int i = 0; i < 60; ++i) kept = same("tool window opening and pulsing") || kept;
    EXPECT_TRUE(kept);
    phone::AdSimulator::Get().overlay().AskConsent([](const std::string&) {});
    for (int i = 0; i < 5; ++i) same("consent card over the tool window");
}
