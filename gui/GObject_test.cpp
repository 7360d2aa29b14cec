/*
 * Checks the object tree from the outside through four fixture tests: calls after disposal,
 * relations when a parent is resized, conversion between local and global points, and controllers
 * driving gears. Each test builds a small tree, changes one thing, and compares the result with
 * values worked out by hand. The disposal and transform tests hang their objects under the
 * fixture's root, while the other two use a component with no parent.
 */
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GGraph.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/Gear.h"
#include "gui/GuiTestHost.h"
#include "gui/Transition.h"

namespace gui {

TEST_F(GuiTest, DisposedHandleIsSafeAndInert) {
    auto comp = std::make_shared<GComponent>();
    auto child = std::make_shared<GTextField>();
    child->SetName("title");
    comp->AddChild(child);
    root->AddChild(comp);
    auto tr = std::make_shared<Transition>(comp.get(), "t");
    comp->AddTransition(tr);
    comp->SetXY(5, 6);
    comp->Dispose();
    // Disposing the component disposes its child as well and takes it out of the root's list.
    EXPECT_TRUE(comp->isDisposed());
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(comp->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
    // Every call does nothing.
    comp->SetXY(100, 100);
    comp->SetSize(10, 10);
    comp->SetVisible(false);
    comp->AddChild(std::make_shared<GGraph>());
    comp->SetText("x");
    child->SetText("y");
    // A disposed component must still return a controller, since the result is dereferenced at
    // once. The same holds for the tweener from TweenMove.
    comp->AddController("c")->SetSelectedIndex(1);
    tr->Play([] { FAIL() << "a disposed owner plays nothing"; });
    comp->TweenMove({300, 300}, 0.1f)->OnComplete([] { FAIL() << "tween on a disposed object calls back"; });
    comp->onClick().Add([] {});
    comp->Dispose();
    // Lets frames pass, so that a tween or transition started by mistake has time to reach its
    // FAIL callback.
    Frames(20);
    // 5 is the x set before Dispose, so the later SetXY left no trace.
    EXPECT_FLOAT_EQ(comp->x(), 5);
    EXPECT_TRUE(comp->visible());
    EXPECT_EQ(comp->numChildren(), 0);
    EXPECT_EQ(comp->GetChild("title"), nullptr);
    EXPECT_EQ(child->text(), "");
    EXPECT_TRUE(comp->onClick().isEmpty());
}

TEST_F(GuiTest, RelationsFollowAResize) {
    auto parent = std::make_shared<GComponent>();
    parent->SetSize(400, 300);
    struct Case { RelationType rel; Vec2 xy; Vec2 size; };
    // Every child starts at (10, 10) with size 50 by 50. With the parent growing by 100 and 50,
    // Right moves x by the full 100 to 110, Center by half to 60, and Width adds 100 to the width.
    // Middle moves y by 25 to 35.
    const Case cases[] = {
        {RelationType::Left, {10, 10}, {50, 50}},   {RelationType::Right, {110, 10}, {50, 50}},
        {RelationType::Center, {60, 10}, {50, 50}}, {RelationType::Width, {10, 10}, {150, 50}},
        {RelationType::Bottom, {10, 60}, {50, 50}}, {RelationType::Middle, {10, 35}, {50, 50}},
        {RelationType::Height, {10, 10}, {50, 100}},
    };
    std::vector<GObjectPtr> kids;
    for (auto& c : cases) {
        auto g = std::make_shared<GGraph>();
        g->SetXY(10, 10);
        g->SetSize(50, 50);
        g->AddRelation(c.rel);
        parent->AddChild(g);
        kids.push_back(g);
    }
    parent->SetSize(500, 350);  // +100, +50
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].rel));
        EXPECT_EQ(kids[i]->xy(), cases[i].xy);
        EXPECT_EQ(kids[i]->size(), cases[i].size);
    }
}

TEST_F(GuiTest, TransformsBetweenSpaces) {
    auto parent = std::make_shared<GComponent>();
    parent->SetXY(100, 50);
    parent->SetScale(2, 2);
    root->AddChild(parent);
    auto o = std::make_shared<GGraph>();
    o->SetSize(100, 40);
    o->SetXY(10, 20);
    parent->AddChild(o);
    // The parent's scale applies before its position: 100 + 10 * 2 = 120 and 50 + 20 * 2 = 90.
    EXPECT_EQ(o->LocalToGlobal({0, 0}), (Vec2{120, 90}));
    EXPECT_EQ(o->GlobalToLocal({120, 90}), (Vec2{0, 0}));
    // An anchor pivot puts the pivot at (x, y).
    o->SetPivot(0.5f, 0.5f, true);
    EXPECT_EQ(o->LocalToGlobal({50, 20}), (Vec2{120, 90}));
    // Rotation about the pivot keeps the pivot in place.
    o->SetRotation(90);
    Vec2 p = o->LocalToGlobal({50, 20});
    EXPECT_NEAR(p.x, 120, 1e-3);
    EXPECT_NEAR(p.y, 90, 1e-3);
    Vec2 q = o->LocalToGlobal({60, 20});  // 10 right of the pivot turns to 10 below, times 2
    EXPECT_NEAR(q.x, 120, 1e-3);
    EXPECT_NEAR(q.y, 110, 1e-3);
    EXPECT_FLOAT_EQ(GRoot::contentScaleFactor(), 1);
}

TEST_F(GuiTest, ControllerPagesSwitchGears) {
    auto comp = std::make_shared<GComponent>();
    auto c = comp->AddController("status");
    c->AddPage("off");
    c->AddPage("on");
    auto label = std::make_shared<GTextField>();
    label->SetText("off text");
    label->SetXY(1, 2);
    auto lamp = std::make_shared<GGraph>();
    comp->AddChild(label);
    comp->AddChild(lamp);
    Gear* text = label->GetGear(GearType::Text);
    text->SetController(c);
    // The captured text serves page 0, which gets no entry of its own in values. The key 1 below
    // is the index of page "on".
    text->CaptureDefault();
    text->values[1].s = "on text";
    Gear* xy = label->GetGear(GearType::XY);
    xy->SetController(c);
    xy->CaptureDefault();
    xy->values[1].v = {50, 60};
    Gear* show = lamp->GetGear(GearType::Display);
    show->SetController(c);
    show->pages = {1};
    // No page change has happened yet, so the gears are applied by hand for page 0.
    comp->ApplyController(c.get());
    EXPECT_FALSE(lamp->internalVisible());
    int changes = 0;
    c->onChanged().Add([&] { ++changes; });
    c->SetSelectedPage("on");
    EXPECT_EQ(label->text(), "on text");
    EXPECT_EQ(label->xy(), (Vec2{50, 60}));
    EXPECT_TRUE(lamp->internalVisible());
    c->SetSelectedIndex(0);
    EXPECT_EQ(label->text(), "off text");
    EXPECT_EQ(label->xy(), (Vec2{1, 2}));
    EXPECT_FALSE(lamp->internalVisible());
    c->SetSelectedIndex(0);   // same page: no change
    c->SetSelectedIndex(7);   // no such page: ignored
    // The two changes are the switch to "on" and the one back to 0.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(c->selectedIndex(), 0);
}

}  // namespace gui
