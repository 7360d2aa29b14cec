#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/SoftwareTarget.h"
#include "gui/DrawContext.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GTextField.h"
#include "gui/GuiTestHost.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

namespace {
class DrawCacheTest : public GuiTest {
protected:
    std::vector<uint32_t> Pixels() {
        SDL_RenderFlush(TextureCache::inst().renderer());
        SDL_Surface* s = host->surface();
        auto* p = static_cast<uint32_t*>(s->pixels);
        return std::vector<uint32_t>(p, p + s->h * (s->pitch / 4));
    }
    // The frame as the caches draw it; the spinner (when set) turns every
    // frame, as dialogs have something moving.
    std::vector<uint32_t> Cached() {
        if (spinner) spinner->SetRotation(spinner->rotation() + 7);
        host->StepFrame();
        host->engine().Draw();
        return Pixels();
    }
    // The sample window on the root, with a label at (x, y) in it.
    std::shared_ptr<GComponent> SampleWindow(float x, float y, std::shared_ptr<GTextField>& label) {
        if (!UIPackage::AddPackage("UI/Sample")) return nullptr;
        auto window = UIPackage::CreateObject("Sample", "Main")->asCom();
        if (!window) return nullptr;
        root->AddChild(window);
        label = std::make_shared<GTextField>();
        label->SetText("Under the dim");
        label->SetXY(x, y);
        window->AddChild(label);
        return window;
    }
    // The same state drawn whole, without any kept picture.
    std::vector<uint32_t> Fresh() {
        root->drawCaches = false;
        TextureCache::inst().keepPictures = false;
        engine::SetDirectDrawing(false);
        host->engine().InvalidateFrame();
        host->engine().Draw();
        root->drawCaches = true;
        TextureCache::inst().keepPictures = true;
        engine::SetDirectDrawing(true);
        auto px = Pixels();
        host->engine().InvalidateFrame();
        return px;
    }
    static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = a.size() == b.size() ? 0 : 1;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    std::shared_ptr<GObject> spinner;
};

std::shared_ptr<GGraph> rect(float x, float y, float w, float h, Color c, ShapeType shape = ShapeType::Rect) {
    auto g = std::make_shared<GGraph>();
    g->SetShape(shape);
    g->SetCornerRadius(12);
    g->SetFillColor(c);
    g->SetXY(x, y);
    g->SetSize(w, h);
    return g;
}
}  // namespace

// A dialog over a window: the window and the dim are drawn from a kept copy
// while they stay the same; after each change under it, over it or to the
// dim, the cached frame is the frame drawn whole.
TEST_F(DrawCacheTest, DialogOverAWindowMatchesAFullDrawAfterEveryChange) {
    root->keepFrames = false;  // the copy of the leading calls, not of the frame
    std::shared_ptr<GTextField> label;
    auto window = SampleWindow(40, 200, label);
    ASSERT_NE(window, nullptr);
    auto dim = rect(0, 0, 720, 1280, {11, 6, 38, 0xC0});
    root->AddChild(dim);
    auto dialog = std::make_shared<GComponent>();
    dialog->SetSize(560, 600);
    dialog->SetXY(80, 340);
    dialog->AddChild(rect(0, 0, 560, 600, {250, 246, 255, 255}, ShapeType::RoundRect));
    auto title = std::make_shared<GTextField>();
    title->SetText("Tasks");
    title->SetXY(30, 30);
    title->SetColor({60, 40, 120, 255});
    dialog->AddChild(title);
    root->AddChild(dialog);
    spinner = rect(480, 20, 40, 40, {255, 180, 40, 255});
    dialog->AddChild(spinner);

    for (int i = 0; i < 3; ++i) Cached();
    auto cached = Cached();
    EXPECT_TRUE(root->drewKeptLayer());
    EXPECT_EQ(Differing(cached, Fresh()), 0u);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"text under the dim", [&] { label->SetText("Changed under the dim"); }},
        {"window moved", [&] { window->SetX(8); }},
        {"dialog text", [&] { title->SetText("Daily tasks"); }},
        {"dialog faded", [&] { dialog->SetAlpha(0.5f); }},
        {"dim lighter", [&] { dim->SetFillColor({11, 6, 38, 0x60}); }},
        {"dim gone", [&] { dim->SetVisible(false); }},
        {"dim back", [&] { dim->SetVisible(true); }},
        {"texture cache cleared", [&] { TextureCache::inst().Clear(); }},
    };
    for (auto& [what, change] : changes) {
        change();
        // The first frame after a change, the second (the copy is made) and a later one.
        for (int frame = 0; frame < 3; ++frame) {
            auto cached = Cached();
            bool kept = root->drewKeptLayer();
            EXPECT_EQ(Differing(cached, Fresh()), 0u) << what << ", frame " << frame;
            if (frame == 2 && dim->visible()) {
                EXPECT_TRUE(kept) << what;
            }
        }
    }
}

// A frame in which nothing changed draws nothing and leaves the picture;
// any change draws again.
TEST_F(DrawCacheTest, AnUnchangedFrameIsNotDrawn) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto window = UIPackage::CreateObject("Sample", "Main")->asCom();
    root->AddChild(window);
    auto box = rect(100, 100, 50, 50, {200, 40, 40, 255});
    root->AddChild(box);
    host->StepFrame();
    EXPECT_TRUE(host->engine().Draw());
    auto first = Pixels();
    host->StepFrame();
    EXPECT_FALSE(host->engine().Draw());
    EXPECT_EQ(Differing(Pixels(), first), 0u);
    box->SetX(101);
    host->StepFrame();
    EXPECT_TRUE(host->engine().Draw());
    EXPECT_EQ(Differing(Pixels(), Fresh()), 0u);
    box->SetX(100);
    host->StepFrame();
    EXPECT_TRUE(host->engine().Draw());
    EXPECT_EQ(Differing(Pixels(), first), 0u);
    // A graph with a hook draws by itself: its frames are always drawn.
    int hookCalls = 0;
    box->SetDrawHook([&](DrawContext&, const Affine&, float) { ++hookCalls; });
    host->StepFrame();
    EXPECT_TRUE(host->engine().Draw());
    host->StepFrame();
    EXPECT_TRUE(host->engine().Draw());
    EXPECT_EQ(hookCalls, 2);
}

// Opaque shapes are drawn from kept pictures from their second frame on:
// at fractional places, rotated, stroked and clipped they cover the pixels
// their geometry covers.
TEST_F(DrawCacheTest, KeptShapesCoverWhatTheirGeometryCovers) {
    root->AddChild(rect(0, 0, 720, 1280, {40, 60, 90, 255}));
    const ShapeType shapes[] = {ShapeType::RoundRect, ShapeType::Ellipse, ShapeType::Rect};
    auto clip = std::make_shared<GComponent>();
    clip->SetSize(500, 900);
    clip->SetXY(37.5f, 61.25f);
    clip->SetOverflow(OverflowType::Hidden);
    root->AddChild(clip);
    for (int i = 0; i < 24; ++i) {
        float x = 13.37f * static_cast<float>(i % 6) * 7, y = 11.71f * static_cast<float>(i) * 4;
        auto g = rect(x, y, 90.3f + static_cast<float>(i) * 9, 44.6f + static_cast<float>(i % 5) * 13,
                      {static_cast<uint8_t>(40 + i * 9), 200, static_cast<uint8_t>(250 - i * 7), 255}, shapes[i % 3]);
        if (i % 4 == 1) g->SetRotation(static_cast<float>(i) * 3.3f);
        if (i % 3 == 2) {
            g->SetStrokeColor({250, 250, 250, 255});
            g->SetStrokeWidth(3.5f);
        }
        if (i % 2) clip->AddChild(g);
        else root->AddChild(g);
    }
    for (int frame = 0; frame < 4; ++frame) {
        // Two frames in a row: the second draws from the kept pictures.
        host->engine().InvalidateFrame();
        Cached();
        host->engine().InvalidateFrame();
        auto cached = Cached();
        EXPECT_EQ(Differing(cached, Fresh()), 0u) << "frame " << frame;
    }
}

// What a later opaque picture hides entirely is left out; what shows past
// its edge is drawn. Either way the frame is the frame drawn whole.
TEST_F(DrawCacheTest, CallsHiddenUnderOpaquePicturesAreLeftOut) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto window = UIPackage::CreateObject("Sample", "Main")->asCom();
    root->AddChild(window);
    auto under = rect(200, 400, 120, 120, {255, 40, 40, 0x80});
    root->AddChild(under);
    auto edge = rect(40, 700, 120, 120, {40, 255, 40, 0x80});
    root->AddChild(edge);
    // Small marks on a grid across the panel's edges and corners.
    for (int y = 110; y < 1100; y += 23)
        for (int x = 20; x < 700; x += 23)
            if (x < 140 || x > 580 || y < 230 || y > 970) root->AddChild(rect(static_cast<float>(x), static_cast<float>(y), 9, 9, {250, 250, 60, 0x90}));
    auto panel = std::make_shared<GImage>();
    panel->SetIcon("ui://Common/panel");
    panel->SetSize(600, 900);
    panel->SetXY(60, 150);
    root->AddChild(panel);
    auto check = [&](const char* what) {
        host->engine().InvalidateFrame();
        auto cached = Cached();
        size_t hidden = root->hiddenCalls();
        EXPECT_EQ(Differing(cached, Fresh()), 0u) << what;
        return hidden;
    };
    size_t hidden = check("one under the panel, one across its edge");
    EXPECT_GE(hidden, 1u);
    under->SetXY(20, 400);  // now across the edge too
    EXPECT_LT(check("both across the edge"), hidden);
    panel->SetAlpha(0.9f);  // no longer opaque: nothing is hidden by it
    check("panel translucent");
    EXPECT_EQ(root->hiddenCalls(), 0u);
}

// A translucent picture copied 1:1 and mostly under opaque ones is drawn
// only where it shows; the frame is the frame drawn whole.
TEST_F(DrawCacheTest, APictureMostlyUnderOpaqueOnesIsDrawnWhereItShows) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    root->AddChild(UIPackage::CreateObject("Sample", "Main"));
    auto glow = std::make_shared<GImage>();
    glow->SetIcon("ui://Common/coin");
    glow->SetSize(320, 320);  // rasterised at that size: copied 1:1
    glow->SetXY(150, 300);
    glow->SetAlpha(0.6f);
    root->AddChild(glow);
    auto card = [&](float x, float y) {
        auto c = std::make_shared<GImage>();
        c->SetIcon("ui://Common/bg");
        c->SetSize(170, 150);
        c->SetXY(x, y);
        root->AddChild(c);
        return c;
    };
    auto a = card(120, 280), b = card(310, 280), c = card(120, 450);
    for (float dx : {0.f, 7.f, 40.f}) {
        b->SetX(310 + dx);
        for (int frame = 0; frame < 2; ++frame) {
            host->engine().InvalidateFrame();
            auto cached = Cached();
            EXPECT_EQ(Differing(cached, Fresh()), 0u) << "gap " << dx << ", frame " << frame;
        }
    }
}

// A still board (overlapping translucent tiles) is drawn from a copy kept
// of it; a change inside it, a picture over it moving away from what it hid,
// and a tile moving on top each give the frame drawn whole.
TEST_F(DrawCacheTest, AStillBoardMatchesAFullDrawAfterAChangeInsideIt) {
    root->keepFrames = false;  // the copy of the leading calls, not of the frame
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    // (No window under the board: the colour the frame is cleared to shows.)
    std::vector<std::shared_ptr<GGraph>> tiles;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 9; ++x) {
            auto t = rect(30.f + 70.f * static_cast<float>(x), 120.f + 80.f * static_cast<float>(y), 90, 100,
                          {static_cast<uint8_t>(40 + 20 * x), 120, static_cast<uint8_t>(30 + 15 * y), 0xB0});
            tiles.push_back(t);
            root->AddChild(t);
        }
    // An opaque picture over part of the board: what it hides is left out.
    auto panel = std::make_shared<GImage>();
    panel->SetIcon("ui://Common/panel");
    panel->SetSize(300, 400);
    panel->SetXY(200, 300);
    root->AddChild(panel);
    spinner = rect(600, 20, 40, 40, {255, 180, 40, 255});
    root->AddChild(spinner);
    for (int i = 0; i < 3; ++i) Cached();
    auto cached = Cached();
    EXPECT_TRUE(root->drewKeptLayer());
    EXPECT_LT(root->drawnCalls(), 10u);
    EXPECT_EQ(Differing(cached, Fresh()), 0u);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"tile in the middle recoloured", [&] { tiles[50]->SetFillColor({250, 20, 20, 0xB0}); }},
        {"tile in the middle gone", [&] { tiles[50]->SetVisible(false); }},
        {"first tile moved", [&] { tiles[0]->SetX(34); }},
        {"panel moved off what it hid", [&] { panel->SetXY(20, 900); }},
        {"panel gone", [&] { panel->SetVisible(false); }},
        {"tile lifted on top", [&] { root->AddChild(tiles[60]); }},
        {"texture cache cleared", [&] { TextureCache::inst().Clear(); }},
        {"clear colour", [&] { host->engine().clearR = 200; }},
    };
    for (auto& [what, change] : changes) {
        change();
        for (int frame = 0; frame < 3; ++frame) {
            auto cached = Cached();
            bool kept = root->drewKeptLayer();
            EXPECT_EQ(Differing(cached, Fresh()), 0u) << what << ", frame " << frame;
            if (frame == 2) {
                EXPECT_TRUE(kept) << what;
            }
        }
    }
    // A tile moving every frame: what is drawn before it stays kept.
    for (int frame = 0; frame < 4; ++frame) {
        tiles[104]->SetX(tiles[104]->x() + 3);
        auto cached = Cached();
        bool kept = root->drewKeptLayer();
        EXPECT_EQ(Differing(cached, Fresh()), 0u) << "moving tile, frame " << frame;
        if (frame > 0) {
            EXPECT_TRUE(kept) << "moving tile, frame " << frame;
        }
    }
}

// A frame that changes only in small places (a pulse under the dim, a turning
// picture, text) is the last picture drawn again only there; after every kind
// of change, small or large, it is the frame drawn whole.
TEST_F(DrawCacheTest, AFrameDrawnAgainWhereItChangedMatchesAFullDraw) {
    std::shared_ptr<GTextField> label;
    auto window = SampleWindow(40.5f, 200.25f, label);
    ASSERT_NE(window, nullptr);
    // A translucent shape (drawn as triangles) whose size pulses every frame.
    // (At the left edge: once the window moves right, the cleared colour shows under it.)
    auto pulse = rect(0, 1000, 120, 90, {255, 126, 182, 0xA0}, ShapeType::Ellipse);
    pulse->SetPivot(0.5f, 0.5f, false);
    root->AddChild(pulse);
    // A clipped box at fractional edges, its text scrolling.
    auto box = std::make_shared<GComponent>();
    box->SetSize(200.5f, 61.3f);
    box->SetXY(420.7f, 1010.2f);
    box->SetOverflow(OverflowType::Hidden);
    auto boxText = std::make_shared<GTextField>();
    boxText->SetText("scrolling text in a clip");
    box->AddChild(boxText);
    root->AddChild(box);
    auto bar = std::make_shared<GImage>();  // a small nine-slice
    bar->SetIcon("ui://Common/progress_bg");
    bar->SetSize(200, 40);
    bar->SetXY(60, 1150);
    root->AddChild(bar);
    std::vector<std::shared_ptr<GGraph>> marks;
    for (int i = 0; i < 6; ++i) {
        marks.push_back(rect(300.f + 31.3f * static_cast<float>(i), 1100, 20, 20, {250, 250, 60, 0x90}));
        root->AddChild(marks.back());
    }
    auto dim = rect(0, 0, 720, 1280, {11, 6, 38, 0xC0});
    root->AddChild(dim);
    auto dialog = std::make_shared<GComponent>();
    dialog->SetSize(560, 600);
    dialog->SetXY(80, 240);
    auto panel = std::make_shared<GImage>();
    panel->SetIcon("ui://Common/panel");
    panel->SetSize(560, 600);
    dialog->AddChild(panel);
    auto title = std::make_shared<GTextField>();
    title->SetText("Tools");
    title->SetXY(30, 30);
    title->SetColor({60, 40, 120, 255});
    dialog->AddChild(title);
    auto outline = rect(40, 400, 200, 100, {255, 200, 60, 0x80}, ShapeType::RoundRect);
    outline->SetStrokeColor({123, 92, 214, 255});
    outline->SetStrokeWidth(3.5f);
    dialog->AddChild(outline);
    // A picture turning every frame (textured triangles).
    auto coin = std::make_shared<GImage>();
    coin->SetIcon("ui://Common/coin");
    coin->SetSize(64, 64);
    coin->SetPivot(0.5f, 0.5f, false);
    coin->SetXY(460, 100);
    dialog->AddChild(coin);
    spinner = coin;
    root->AddChild(dialog);

    int n = 0;
    auto frame = [&] {
        ++n;
        pulse->SetScale(1.f + 0.05f * static_cast<float>(n % 7), 1.f + 0.03f * static_cast<float>(n % 5));
        return Cached();
    };
    for (int i = 0; i < 3; ++i) frame();
    auto cached = frame();
    EXPECT_TRUE(root->drewKeptFrame());
    EXPECT_EQ(Differing(cached, Fresh()), 0u);

    struct Change {
        const char* what;
        std::function<void()> change;
        bool everyFrame, small;
    };
    const Change changes[] = {
        {"text under the dim", [&] { label->SetText("Changed under the dim"); }, false, true},
        {"dialog title", [&] { title->SetText("Dice tools"); }, false, true},
        {"mark removed", [&] { marks[2]->RemoveFromParent(); }, false, true},
        {"mark added under the dim", [&] { root->AddChildAt(marks[2], root->GetChildIndex(dim)); }, false, true},
        {"mark moving", [&] { marks[4]->SetX(marks[4]->x() + 2.5f); }, true, true},
        {"window moved", [&] { window->SetX(window->x() + 8); }, false, false},
        {"dim lighter", [&] { dim->SetFillColor({11, 6, 38, 0x60}); }, false, false},
        {"clipped text scrolled", [&] { boxText->SetY(boxText->y() - 3.5f); }, true, true},
        {"texture cache cleared", [&] { TextureCache::inst().Clear(); }, false, false},
        {"clear colour", [&] { host->engine().clearG = 90; }, false, false},
        // (Last: a frame that cannot be drawn in parts makes the next few whole.)
        {"nine-slice growing", [&] { bar->SetWidth(bar->width() + 3); }, true, false},
    };
    for (const Change& c : changes) {
        c.change();
        for (int f = 0; f < 4; ++f) {
            if (f > 0 && c.everyFrame) c.change();
            auto cached = frame();
            bool kept = root->drewKeptFrame();
            EXPECT_EQ(Differing(cached, Fresh()), 0u) << c.what << ", frame " << f;
            if (f == 3 && (c.small || !c.everyFrame)) {
                EXPECT_TRUE(kept) << c.what;
            }
        }
    }
}

// SDL's scaled copies sample differently under a clip: a picture copied
// scaled (here past the budget of stretched copies) that a changed place
// cuts makes the frame drawn whole, still the frame drawn whole.
TEST_F(DrawCacheTest, AScaledCopyCutByAChangeKeepsTheFrameExact) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    for (int i = 0; i < 10; ++i) {
        auto p = std::make_shared<GImage>();
        p->SetIcon("ui://Common/panel");
        p->SetSize(700.f - 7.f * static_cast<float>(i), 1260.f - 9.f * static_cast<float>(i));
        p->SetXY(static_cast<float>(i), static_cast<float>(i));
        p->SetAlpha(0.9f);
        root->AddChild(p);
    }
    // Under the pictures: drawing them again there is what the kept frame saves.
    auto pulse = rect(300, 600, 40, 40, {255, 126, 182, 0xA0});
    root->AddChildAt(pulse, 0);
    for (int frame = 0; frame < 12; ++frame) {
        pulse->SetSize(40.f + static_cast<float>(frame % 4) * 6.f, 40);
        auto cached = Cached();
        EXPECT_EQ(Differing(cached, Fresh()), 0u) << "frame " << frame;
    }
}

}  // namespace gui
