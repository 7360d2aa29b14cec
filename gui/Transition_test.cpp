/*
 * Checks how a transition moves a child, ends and calls back. Both tests play the same two-item
 * animation and step it with Frames, then look at the box's position, its visibility and a call
 * counter. They cover the natural end, Stop with and without jumping to the end, and disposal of
 * the owner in mid-play.
 */
#include "gui/GGraph.h"
#include "gui/GuiTestHost.h"
#include "gui/Transition.h"

namespace gui {

namespace {
// The box slides linearly to (200, 100) in 0.3 s and is hidden at 0.3 s, so visibility shows
// whether the last item was applied.
std::shared_ptr<Transition> makeMove(const std::shared_ptr<GComponent>& comp) {
    auto t = std::make_shared<Transition>(comp.get(), "move");
    TransitionItem xy;
    xy.target = "box";
    xy.type = TransitionActionType::XY;
    xy.duration = 0.3f;
    xy.hasFrom = true;
    xy.from = TweenValue(Vec2{0, 0});
    xy.to = TweenValue(Vec2{200, 100});
    xy.ease = EaseType::Linear;
    t->items.push_back(xy);
    TransitionItem hide;
    hide.time = 0.3f;
    hide.target = "box";
    hide.type = TransitionActionType::Visible;
    hide.visible = false;
    t->items.push_back(hide);
    comp->AddTransition(t);
    return t;
}
}  // namespace

TEST_F(GuiTest, TransitionPlaysToItsEndAndCallsBackOnce) {
    auto comp = std::make_shared<GComponent>();
    auto box = std::make_shared<GGraph>();
    box->SetName("box");
    comp->AddChild(box);
    root->AddChild(comp);
    auto t = makeMove(comp);
    int calls = 0;
    t->Play([&] { ++calls; });
    EXPECT_TRUE(t->playing());
    Frames(10);  // 0.16 s
    // At about 0.16 of 0.3 s, linear easing puts x near 107; the wide bounds allow for frame
    // rounding.
    EXPECT_GT(box->x(), 50);
    EXPECT_LT(box->x(), 150);
    Frames(30);
    EXPECT_FALSE(t->playing());
    EXPECT_EQ(box->xy(), (Vec2{200, 100}));
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(comp->GetTransition("move"), t);
    EXPECT_EQ(comp->GetTransition("none"), nullptr);
}

TEST_F(GuiTest, TransitionStopWithAndWithoutTheEnd) {
    auto comp = std::make_shared<GComponent>();
    auto box = std::make_shared<GGraph>();
    box->SetName("box");
    comp->AddChild(box);
    auto t = makeMove(comp);
    int calls = 0;
    // Stop short of the end: values stay where they are, no call.
    t->Play([&] { ++calls; });
    Frames(5);
    float x = box->x();
    // The 30 further frames would finish the animation if it were still being updated.
    t->Stop(false);
    Frames(30);
    EXPECT_FLOAT_EQ(box->x(), x);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(calls, 0);
    // Stop to the end: every key frame's end value, still no call by default.
    t->Play([&] { ++calls; });
    Frames(5);
    t->Stop();
    EXPECT_EQ(box->xy(), (Vec2{200, 100}));
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(calls, 0);
    // ...and with the callback processed.
    box->SetVisible(true);
    t->Play([&] { ++calls; });
    // Stopped straight after Play, so both items are still open and Finish must apply them before
    // calling back.
    t->Stop(true, true);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
    // The owner disposed mid-play: it ends silently.
    t->Play([&] { ++calls; });
    comp->Dispose();
    Frames(30);
    EXPECT_EQ(calls, 1);
}

}  // namespace gui
