#include "gui/EaseManager.h"
#include "gui/GGraph.h"
#include "gui/GTween.h"
#include "gui/GuiTestHost.h"
#include "gui/Timers.h"

namespace gui {

TEST_F(GuiTest, EveryEaseReachesItsEndValue) {
    for (int e = 0; e <= static_cast<int>(EaseType::ExpoInOut); ++e) {
        auto ease = static_cast<EaseType>(e);
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(EaseManager::Evaluate(ease, 0, 0.5f), 0);
        EXPECT_FLOAT_EQ(EaseManager::Evaluate(ease, 0.5f, 0.5f), 1);
        float last = 0;
        int done = 0;
        GTween::To(Vec2{0, 0}, Vec2{10, -4}, 0.3f)->SetEase(ease)->OnUpdate([&](GTweener* t) { last = t->value().y; })->OnComplete([&] { ++done; });
        Frames(40);
        EXPECT_FLOAT_EQ(last, -4);
        EXPECT_EQ(done, 1);
    }
    EaseType t;
    EXPECT_TRUE(EaseManager::Parse("Quad.InOut", t));
    EXPECT_EQ(t, EaseType::QuadInOut);
    EXPECT_FALSE(EaseManager::Parse("wobble", t));
    // The exponential ease starts slow: a tenth of the way in, barely moved.
    EXPECT_LT(EaseManager::Evaluate(EaseType::ExpoIn, 0.1f, 1), 0.01f);
    EXPECT_TRUE(EaseManager::Parse("Expo.In", t));
    EXPECT_EQ(t, EaseType::ExpoIn);
}

TEST_F(GuiTest, TweensOnObjectsAndKillByTarget) {
    auto g = std::make_shared<GGraph>();
    root->AddChild(g);
    int done = 0;
    g->TweenMove({100, 50}, 0.5f)->OnComplete([&] { ++done; });
    g->TweenFade(0, 0.5f);
    Frames(5);
    EXPECT_GT(g->x(), 0);
    EXPECT_LT(g->x(), 100);
    EXPECT_TRUE(GTween::IsTweening(g));
    // Kill with completion: jumps to the end and calls back once.
    GTween::Kill(g, true);
    EXPECT_EQ(g->xy(), (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(g->alpha(), 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(GTween::IsTweening(g));
    // Kill without: stays where it is, no call.
    auto tw = g->TweenScale({2, 2}, 0.5f)->OnComplete([&] { ++done; });
    Frames(5);
    float sx = g->scaleX();
    GTween::Kill(g, false);
    Frames(40);
    EXPECT_FLOAT_EQ(g->scaleX(), sx);
    EXPECT_EQ(done, 1);
    tw->Kill(true);  // already ended: nothing
    EXPECT_EQ(done, 1);

    // Repeat with yoyo ends where it started; delay holds the start.
    float v = -1;
    GTween::To(0.f, 1.f, 0.1f)->SetRepeat(1, true)->SetDelay(0.2f)->SetEase(EaseType::Linear)->OnUpdate([&](GTweener* t) { v = t->value().x; });
    Frames(8);
    EXPECT_FLOAT_EQ(v, -1);
    Frames(30);
    EXPECT_FLOAT_EQ(v, 0);

    // A tween on a disposed target ends silently.
    auto gone = std::make_shared<GGraph>();
    gone->TweenRotate(90, 0.2f)->OnComplete([&] { ++done; });
    gone->Dispose();
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GTween::activeCount(), 0);

    // Shake returns to where it began.
    auto s = std::make_shared<GGraph>();
    s->SetXY(10, 10);
    GTween::Shake(s->xy(), 5, 0.2f)->SetTarget(s, TweenPropType::XY);
    Frames(3);
    EXPECT_NE(s->xy(), (Vec2{10, 10}));
    Frames(20);
    EXPECT_EQ(s->xy(), (Vec2{10, 10}));
}

TEST_F(GuiTest, DelayedCallsRunInOrderAndCanBeKilled) {
    std::vector<std::string> order;
    GTween::DelayedCall(0.3f)->OnComplete([&] { order.push_back("tween 0.3"); });
    auto killed = GTween::DelayedCall(0.2f)->OnComplete([&] { order.push_back("killed"); });
    GTween::DelayedCall(0.1f)->OnComplete([&] { order.push_back("tween 0.1"); });
    Timers::Add(0.25f, 1, [&] { order.push_back("timer 0.25"); });
    int removed = Timers::Add(0.05f, 1, [&] { order.push_back("removed"); });
    int ticks = 0;
    int every = Timers::Add(0.1f, 0, [&] { ++ticks; });
    Timers::Remove(removed);
    killed->Kill();
    host->StepMs(400);
    EXPECT_EQ(order, (std::vector<std::string>{"tween 0.1", "timer 0.25", "tween 0.3"}));
    EXPECT_GE(ticks, 3);
    Timers::Remove(every);
    // Two timers falling due in one long frame run by due time.
    order.clear();
    Timers::Add(0.2f, 1, [&] { order.push_back("b"); });
    Timers::Add(0.1f, 1, [&] { order.push_back("a"); });
    host->StepFrame(500);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

}  // namespace gui
