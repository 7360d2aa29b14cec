/*
 * Drives a GRoot through scripted pointer input and checks what its tree reports: event order, hit
 * results, drop targets, dragged positions and a few drawn pixels. Each test builds windows under
 * the fixture's root, places objects with known rectangles, sends taps or raw pointer events
 * through the host, and runs a frame before reading the results of those events. Children are
 * placed relative to their parent while pointer points are global, so expected hits come from
 * adding up the parents' offsets.
 */
#include <SDL.h>

#include "gui/DragDropManager.h"
#include "gui/GLoader.h"
#include "gui/GButton.h"
#include "gui/GGraph.h"
#include "gui/GuiTestHost.h"

namespace gui {

namespace {
// Opaque and as large as the design space, so a point that misses every child still hits the
// window instead of returning null. Added at the end of root's children, so a second window covers
// the first.
std::shared_ptr<GComponent> window(GRoot* root) {
    auto w = std::make_shared<GComponent>();
    w->SetName("wnd");
    w->SetSize(720, 1280);
    w->SetOpaque(true);
    root->AddChild(w);
    return w;
}

// No SetSize follows, so the object's hit area rests on the size DrawRect gives it.
std::shared_ptr<GGraph> rect(float x, float y, float w, float h, Color c, const std::string& name) {
    auto g = std::make_shared<GGraph>();
    g->SetName(name);
    g->SetXY(x, y);
    g->DrawRect(w, h, 0, Color::Black(), c);
    return g;
}
}  // namespace

TEST_F(GuiTest, ClickBubblesAndCountsListeners) {
    auto wnd = window(root);
    auto panel = std::make_shared<GComponent>();
    panel->SetSize(400, 400);
    panel->SetXY(100, 100);
    wnd->AddChild(panel);
    auto btn = std::make_shared<GButton>();
    btn->SetSize(100, 100);
    btn->SetXY(50, 50);
    panel->AddChild(btn);

    std::vector<std::string> order;
    int count = -1;
    wnd->onClick().Add([&](EventContext* c) {
        order.push_back("wnd");
        count = c->clickListenerCount;
    });
    panel->onTouchBegin().Add([&] { order.push_back("panel-down"); });
    // The button's global box is 100 + 50 = 150 to 250 on both axes, so (200, 200) lands inside
    // it. The press reaches the panel's touch listener before the release produces the click that
    // the window hears.
    Tap(200, 200);  // on the button (it listens by default)
    EXPECT_EQ(order, (std::vector<std::string>{"panel-down", "wnd"}));
    // Two click listeners lie on the path, the button's own and the window's; the panel's touch
    // listener is not counted. On the bare window only the window's remains, giving 1.
    EXPECT_EQ(count, 2);

    order.clear();
    Tap(600, 900);  // bare window
    EXPECT_EQ(order, (std::vector<std::string>{"wnd"}));
    EXPECT_EQ(count, 1);

    // Stop propagation at the button: the window hears nothing.
    order.clear();
    btn->onClick().Add([&](EventContext* c) {
        order.push_back("btn");
        c->StopPropagation();
    });
    Tap(200, 200);
    EXPECT_EQ(order, (std::vector<std::string>{"panel-down", "btn"}));

    // Released outside the pressed object: no click.
    order.clear();
    // The release at (650, 1200) is still over the window, which listens for clicks, yet it must
    // hear nothing: a press and a release on different objects do not make a click for their
    // common parent.
    host->PointerDown(200, 200);
    host->PointerUp(650, 1200);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"panel-down"}));
}

TEST_F(GuiTest, HitTestIgnoresUntouchableAndInvisible) {
    auto wnd = window(root);
    auto below = rect(0, 0, 200, 200, Color::White(), "below");
    auto above = rect(0, 0, 200, 200, Color::White(), "above");
    wnd->AddChild(below);
    wnd->AddChild(above);
    EXPECT_EQ(root->HitTest({50, 50}), above);
    above->SetVisible(false);
    EXPECT_EQ(root->HitTest({50, 50}), below);
    above->SetVisible(true);
    above->SetTouchable(false);
    EXPECT_EQ(root->HitTest({50, 50}), below);
    // An untouchable parent hides its whole subtree; an opaque one catches the rest.
    wnd->SetTouchable(false);
    EXPECT_EQ(root->HitTest({50, 50}), nullptr);
    wnd->SetTouchable(true);
    EXPECT_EQ(root->HitTest({500, 500}), wnd);
    // A clipping parent masks children outside it.
    auto clip = std::make_shared<GComponent>();
    clip->SetSize(100, 100);
    clip->SetXY(300, 300);
    clip->SetOverflow(OverflowType::Hidden);
    auto inner = rect(50, 50, 200, 200, Color::White(), "inner");
    clip->AddChild(inner);
    wnd->AddChild(clip);
    // Inner spans 350 to 550 globally but its parent clips at 400. So 360 lies in both, while 450
    // is inside inner's own box and still has to fall through to the window.
    EXPECT_EQ(root->HitTest({360, 360}), inner);
    EXPECT_EQ(root->HitTest({450, 450}), wnd);
    // An object scaled to nothing (a label about to pop in) covers no point.
    auto popping = rect(600, 600, 50, 50, Color::White(), "popping");
    wnd->AddChild(popping);
    popping->SetScale(0, 0);
    // A zero scale has no inverse matrix, so mapping a point back into the object needs a guard.
    // Checked far from the object, where a bad mapping could claim any point, and at (620, 620),
    // inside its unscaled box. The first gives "below" because "above" is still untouchable.
    EXPECT_EQ(root->HitTest({10, 10}), below);
    EXPECT_EQ(root->HitTest({620, 620}), wnd);
}

// Render layer 8 must lift the badge out of its window's place in the order, for drawing and for
// hits alike; a mismatch would let the user see one object and press another.
TEST_F(GuiTest, Layer8DrawsAndHitsAboveALaterWindow) {
    auto first = window(root);
    auto badge = rect(100, 100, 80, 80, Color{0, 255, 0, 255}, "badge");
    badge->SetRenderLayer(8);
    first->AddChild(badge);
    auto second = window(root);  // built later, covers everything
    second->AddChild(rect(0, 0, 720, 1280, Color{255, 0, 0, 255}, "cover"));
    EXPECT_EQ(root->HitTest({140, 140}), badge);
    EXPECT_EQ(root->HitTest({400, 400})->name(), "cover");
    Shot("gui_layer8.png");
    SDL_Surface* s = host->surface();
    auto at = [&](int x, int y) {
        // Pitch is in bytes and may include row padding, so the row step is pitch / 4 pixels
        // rather than the width. This needs a 32-bit surface.
        uint32_t p = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(at(140, 140).g, 255);
    // The cover is pure red, so a zero red channel shows it is absent under the badge, not merely
    // blended with it.
    EXPECT_EQ(at(140, 140).r, 0);
    EXPECT_EQ(at(400, 400).r, 255);
}

TEST_F(GuiTest, DragAgentReportsTheDropTarget) {
    auto wnd = window(root);
    auto source = rect(0, 0, 100, 100, Color::White(), "source");
    auto target = std::make_shared<GComponent>();
    target->SetName("target");
    target->SetSize(200, 200);
    target->SetXY(400, 400);
    target->SetOpaque(true);
    auto cell = rect(20, 20, 50, 50, Color::White(), "cell");  // no drop listener: its parent takes the drop
    target->AddChild(cell);
    wnd->AddChild(source);
    wnd->AddChild(target);
    int dropped = -1;
    GObject* droppedOn = nullptr;
    target->onDrop().Add([&](EventContext* c) {
        // The payload has to be read as the type given to StartDrag, an int here; any_cast throws
        // on any other type.
        dropped = std::any_cast<int>(c->dataAny);
        droppedOn = c->sender;
    });
    // The drag begins inside the touch-begin listener, so it is already running after the first
    // frame, before any move.
    source->onTouchBegin().Add([&] { DragDropManager::inst().StartDrag(source, "", 42); });
    host->PointerDown(50, 50);
    Frames(1);
    EXPECT_TRUE(DragDropManager::inst().dragging());
    host->PointerMove(300, 300);
    // The cell covers 420 to 470 globally, so (450, 450) hits it first and the search has to climb
    // to its parent.
    host->PointerMove(450, 450);
    Frames(1);
    EXPECT_FLOAT_EQ(DragDropManager::inst().dragAgent()->x(), 450);
    host->PointerUp(450, 450);
    Frames(1);
    EXPECT_EQ(dropped, 42);
    EXPECT_EQ(droppedOn, target.get());
    EXPECT_EQ(DragDropManager::inst().lastDropTarget(), target);
    EXPECT_FALSE(DragDropManager::inst().dragging());

    // A drop on nothing that listens reaches no one.
    dropped = -1;
    host->PointerDown(50, 50);
    // The three events are queued without a frame between them and must still be handled in order.
    // They end over the bare window, which has no drop listener, so the last target is cleared to
    // null as well.
    host->PointerMove(650, 1200);
    host->PointerUp(650, 1200);
    Frames(1);
    EXPECT_EQ(dropped, -1);
    EXPECT_EQ(DragDropManager::inst().lastDropTarget(), nullptr);
}

TEST_F(GuiTest, DraggableObjectFollowsThePointerAndSwallowsTheClick) {
    auto wnd = window(root);
    auto piece = rect(100, 100, 100, 100, Color::White(), "piece");
    piece->SetDraggable(true);
    wnd->AddChild(piece);
    int clicks = 0, starts = 0, ends = 0;
    piece->onClick().Add([&] { ++clicks; });
    piece->onDragStart().Add([&] { ++starts; });
    piece->onDragEnd().Add([&] { ++ends; });
    host->PointerDown(150, 150);
    host->PointerMove(180, 170);
    // The grab point is 50 inside the piece (150 - 100) and that offset is kept, so a pointer at
    // 250 leaves the piece at 200.
    host->PointerMove(250, 250);
    host->PointerUp(250, 250);
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(piece->x(), 200);
    EXPECT_FLOAT_EQ(piece->y(), 200);
    // Prevented: the object stays, and still no click.
    piece->onDragStart().Set([](EventContext* c) { c->PreventDefault(); });
    host->PointerDown(250, 250);
    host->PointerMove(300, 300);
    host->PointerUp(300, 300);
    Frames(1);
    EXPECT_FLOAT_EQ(piece->x(), 200);
    EXPECT_EQ(clicks, 0);
}

}  // namespace gui
