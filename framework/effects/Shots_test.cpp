// Renders the effects headless to PNG (in <build>/effects_shots, or
// $FX_SHOT_DIR) so they can be looked at: a coin flight, a burst over a window
// with its hosted glows, a popup text, the hand with its ripple, a star
// flight with its trail and a button shine.
#include <cstdlib>
#include <filesystem>

#include "framework/bus/Msg.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/effects/CrashBox.h"
#include "framework/effects/EffectsFixture.h"
#include "framework/effects/Finger.h"
#include "framework/effects/PopTxt.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/effects/flycomNoLight.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GLoader.h"

namespace fs = std::filesystem;

namespace {

// Sets up the scene the shots share: a background, a window with two graph placeholders and a coin
// button, plus a BeizerMgr that the test steps by hand.
class ShotsTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        const char* env = std::getenv("FX_SHOT_DIR");
        dir = env ? fs::path(env) : fs::path(PP_BINARY_DIR) / "effects_shots";
        fs::create_directories(dir);
        gui::UIPackage::AddPackage("UI/Common");
        auto bg = std::make_shared<gui::GLoader>();
        bg->SetSize(720, 1280);
        bg->SetFill(gui::LoaderFillType::ScaleFree);
        bg->SetURL("ui://common/bg");
        guiRoot->AddChild(bg);
        // A window with a coin button and the two glow placeholders.
        wnd = gui::UIPackage::CreateObject("Common", "Panel")->asCom();
        wnd->SetXY(60, 260);
        wnd->GetChild("title")->SetText("");
        guiRoot->AddChild(wnd);
        for (int i = 0; i < 2; ++i) {
            auto g = std::make_shared<gui::GGraph>();
            // These are the names UIGraphMgr::SetStarGraph looks for; without the first one it
            // would leave the window as it is.
            g->SetName(i == 0 ? "imgEffect1" : "imgEffect2");
            g->SetSize(10, 10);
            g->SetXY(i == 0 ? 150.f : 450.f, 300);
            wnd->AddChild(g);
        }
        coin = gui::UIPackage::CreateObject("Common", "CoinButton")->asCom();
        coin->SetXY(40, 60);
        coin->SetText("1,250");
        guiRoot->AddChild(coin);
        // A fixed 16 ms per frame keeps the flights independent of the real clock, so a shot shows
        // the same moment on each run.
        BeizerMgr::FrameTimeSource() = [] { return 16; };
        mgr = std::make_unique<BeizerMgr>();
        mgr->InitMgr();
    }
    void TearDown() override {
        mgr.reset();
        BeizerMgr::FrameTimeSource() = nullptr;
        // The hand is static state that outlives the fixture, and a failed ASSERT would leave the
        // test before its own Stop.
        Finger::Stop();
        EffectsFixture::TearDown();
    }
    // Advances the fixture and the flight manager by the same 16 ms, so Step(30) is 480 ms for
    // both.
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            Frame(16);
            mgr->OnUpdate(16);
        }
    }
    bool Shot(const char* name) { return host->Screenshot((dir / name).string()); }

    fs::path dir;
    std::shared_ptr<gui::GComponent> wnd, coin;
    std::unique_ptr<BeizerMgr> mgr;
};

TEST_F(ShotsTest, EveryEffectRendersToPng) {
    auto icon = coin->GetChild("icon");
    ASSERT_TRUE(icon);
    // The flight is aimed at the middle of the icon, converted from the icon's own coordinates to
    // global ones.
    gui::Vec2 target = icon->LocalToGlobal({icon->width() / 2, icon->height() / 2});
    Msg::PlayLoopBeizer({360, 700}, {target.x, target.y}, nullptr, dynamic_cast<gui::GImage*>(icon.get()), 1.6f, "");
    Step(30);
    EXPECT_TRUE(Shot("coin_flight.png"));
    Step(120);

    UIGraphMgr::SetStarGraph(wnd);
    for (Vector2 p : {Vector2{200, 760}, Vector2{360, 760}, Vector2{520, 760}})
        dynamic_cast<CrashBox*>(PoolsMgr::Get(PoolType::Hong))->SetValue(p);
    Step(12);
    EXPECT_TRUE(Shot("burst_in_window.png"));

    PopTxt::Get({360, 520}, "+120", 0.5f, 1, guiRoot, true);
    // 480 ms is after the pop to full size (0.32 s) and before the fade begins (0.75 s), so the
    // text is drawn whole and opaque.
    Step(30);
    EXPECT_TRUE(Shot("popup_text.png"));

    // The large repeat count keeps the hand busy past the shot; the Stop below ends it before the
    // next effect is drawn.
    Finger::OnTouch({360, 980}, nullptr, 999, 1);
    Step(44);  // moved, tapped, the ripple spreading
    EXPECT_TRUE(Shot("finger_tap.png"));
    Finger::Stop();

    auto* star = dynamic_cast<flycomNoLight*>(PoolsMgr::Get(PoolType::flycomNoLight));
    star->SetValue({120, 1150}, {600, 300}, 0.01f, nullptr);
    Step(22);
    EXPECT_TRUE(Shot("star_flight.png"));
    Step(30);

    auto btn = gui::UIPackage::CreateObject("Common", "Button")->asCom();
    btn->SetXY(240, 1080);
    guiRoot->AddChild(btn);
    auto img = btn->GetChild("bg_up")->asImage();
    Morrowfen::ShaderUtils::SetFlash(img.get(), 135, 0.05f, 3.3f, 3);
    // The 3.3 and 3 passed above make a cycle of 6.3 s, which is the 6300 ms skipped here; 1650 ms
    // is half of the next 3.3 s.
    host->StepMs(6300 + 1650);  // halfway through the second sweep
    EXPECT_TRUE(Shot("button_flash.png"));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
