#include <algorithm>
#include <cmath>

#include "framework/bus/Msg.h"
#include "framework/effects/Beizer.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/effects/BezierUtils.h"
#include "framework/effects/EffectsFixture.h"
#include "framework/effects/flycomNoLight.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "engine/particles/ParticleNode.h"

namespace {

TEST(BezierUtils, PointsRunFromTheFirstStepToTheEndAndBendAcross) {
    Vector2 s{0, 0}, c{50, 100}, e{100, 0};
    auto pts = BezierUtils::GetBeizerList(s, c, e, 10);
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_FLOAT_EQ(pts[0].x, 10);        // t = 0.1, not the start
    EXPECT_FLOAT_EQ(pts[0].y, 18);        // 2 * 0.9 * 0.1 * 100
    EXPECT_EQ(pts.back(), e);
    EXPECT_FLOAT_EQ(pts[4].y, 50);        // t = 0.5
    EXPECT_TRUE(BezierUtils::GetBeizerList(s, c, e, 0).empty());

    // Start (0,0) to end (100,0): dir (1,0), perp (0,-1).
    Vector2 k = BezierUtils::ControlPoint(s, e, -10, 150);
    EXPECT_FLOAT_EQ(k.x, 40);
    EXPECT_FLOAT_EQ(k.y, -150);
    // Coinciding points have no direction: the control is their midpoint.
    EXPECT_EQ(BezierUtils::ControlPoint(e, e, -10, 150), e);
}

class FlightTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        BeizerMgr::FrameTimeSource() = [this] { return frameMs; };
        mgr = std::make_unique<BeizerMgr>();
        mgr->InitMgr();
        target = std::make_shared<gui::GImage>();
        guiRoot->AddChild(target);
    }
    void TearDown() override {
        mgr.reset();
        BeizerMgr::FrameTimeSource() = nullptr;
        EffectsFixture::TearDown();
    }
    // One frame: the toolkit, then the manager with its (ignored) clock tick.
    void Step() {
        Frame(16);
        mgr->OnUpdate(0);
    }
    int32_t frameMs = 16;
    std::unique_ptr<BeizerMgr> mgr;
    std::shared_ptr<gui::GImage> target;
};

TEST_F(FlightTest, NineCoinsLeave100MsApartPulseSoundAndCallBackOnce) {
    int calls = 0;
    Msg::PlayLoopBeizer({360, 640}, {100, 80}, [&] { ++calls; events.push_back("callback"); }, target.get(), 1.6f, "");
    ASSERT_EQ(mgr->_Data.size(), 9u);
    std::vector<Beizer*> icons = mgr->_Data;
    int firstShown = -1, ninthShown = -1;
    for (int f = 1; f <= 400 && !mgr->_Data.empty(); ++f) {
        Step();
        if (firstShown < 0 && icons[0]->shown()) firstShown = f;
        if (ninthShown < 0 && icons[8]->shown()) ninthShown = f;
    }
    Frames(20);  // the last pulse ends
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(ninthShown, 51);  // 800 ms of frame time later
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count("sound:通用金币"), 9);
    EXPECT_EQ(Count("vibrate:15,170"), 9);
    // The caller hears back just before the ninth coin's arrival sound.
    ASSERT_GE(events.size(), 2u);
    auto cb = std::find(events.begin(), events.end(), "callback");
    ASSERT_NE(cb, events.end());
    EXPECT_EQ(std::count(cb, events.end(), "sound:通用金币"), 1);
    EXPECT_FLOAT_EQ(target->scaleX(), 1);
    for (Beizer* b : icons) EXPECT_TRUE(b->_Reseted());
}

TEST_F(FlightTest, MovesPointNinePixelsPerWholeMillisecondAndShrinksNearTheEnd) {
    // A straight flight (no bend) of 1000 px keeps the scale at 1.6 until 160 px out.
    Beizer* b = Beizer::Get({0, 500}, {1000, 500}, nullptr, 0, 0, target.get(), 1.6f, "");
    ASSERT_NE(b, nullptr);
    b->OnUpdate(16);  // shown at the first point
    EXPECT_EQ(b->position(), b->_Points[0]);
    EXPECT_EQ(b->index, 1);
    b->OnUpdate(16);
    EXPECT_NEAR(std::hypot(b->position().x - b->_Points[0].x, b->position().y - b->_Points[0].y), 14.4f, 1e-3);
    float lastScale = 1.6f;
    bool sawHold = false, sawShrink = false;
    for (int i = 0; i < 500 && b->index < 10; ++i) {
        b->OnUpdate(16);
        float g = 1000 - b->position().x;
        if (g >= 160) {
            EXPECT_FLOAT_EQ(b->scale(), 1.6f);
            sawHold = true;
        } else if (g <= 100) {
            EXPECT_FLOAT_EQ(b->scale(), 1.0f);
        } else {
            EXPECT_NEAR(b->scale(), g / 100, 1e-4);
            sawShrink = true;
        }
        EXPECT_LE(b->scale(), lastScale);
        lastScale = b->scale();
    }
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(sawShrink);
    EXPECT_TRUE(b->OnUpdate(16));
    PoolsMgr::Reset(b);

    // The manager truncates the frame time itself: one icon step per frame.
    frameMs = 7;
    Beizer* c = Beizer::Get({0, 0}, {0, 0}, nullptr, 0, 0, nullptr, 1, "");
    ASSERT_NE(c, nullptr);
    int frames = 0;
    while (!c->OnUpdate(frameMs) && frames < 100) ++frames;
    // Start equal to end: 10 points all at the end, one per frame, then done.
    EXPECT_EQ(frames, 10);
    PoolsMgr::Reset(c);
}

TEST_F(FlightTest, TwoFlightsSideBySideEachCallsItsOwnCallerAndTheIconsKeepNoOldPicture) {
    std::vector<std::string> order;
    Msg::PlayLoopBeizer({360, 640}, {100, 80}, [&] { order.push_back("A"); }, target.get(), 1.6f,
                        "ui://utils/star");
    for (int i = 0; i < 5; ++i) Step();
    Msg::PlayLoopBeizer({360, 640}, {620, 80}, [&] { order.push_back("B"); }, nullptr, 1.6f, "");
    EXPECT_EQ(mgr->_Data.size(), 18u);
    std::vector<Beizer*> second(mgr->_Data.begin() + 9, mgr->_Data.end());
    for (int f = 0; f < 400 && !mgr->_Data.empty(); ++f) {
        Step();
        for (Beizer* b : second) {
            if (b->shown() && b->_Go) { EXPECT_EQ(b->_Go->GetChild("icon")->icon(), "ui://utils/coin"); }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Count("sound:通用金币"), 18);

    // Reused icons: a flight with a picture, then one without, shows the coin.
    Msg::PlayLoopBeizer({360, 640}, {100, 80}, nullptr, nullptr, 1, "ui://utils/star");
    Step();
    EXPECT_EQ(mgr->_Data[0]->_Go->GetChild("icon")->icon(), "ui://utils/star");
    for (int f = 0; f < 400 && !mgr->_Data.empty(); ++f) Step();
    Msg::PlayLoopBeizer({360, 640}, {100, 80}, nullptr, nullptr, 1, "");
    for (int f = 0; f < 60; ++f) {
        Step();
        for (Beizer* b : mgr->_Data) {
            if (b->shown()) { EXPECT_EQ(b->_Go->GetChild("icon")->icon(), "ui://utils/coin"); }
        }
    }
}

TEST_F(FlightTest, StarFlightTakesSixtyStepsReturnsAndStillCallsBackWhenItsIconIsGone) {
    auto* f = dynamic_cast<flycomNoLight*>(PoolsMgr::Get(PoolType::flycomNoLight));
    ASSERT_NE(f, nullptr);
    int calls = 0;
    f->SetValue({100, 1100}, {600, 200}, 0.01f, [&] { ++calls; });
    ASSERT_TRUE(f->t);
    EXPECT_EQ(f->t->renderLayer(), 8);
    ASSERT_NE(f->fx->FindTrail(), nullptr);
    EXPECT_TRUE(f->fx->FindTrail()->emitting);
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(f->fx->particleCount(), 0);
    // The effect follows the icon in the UI's y-up space.
    EXPECT_FLOAT_EQ(f->fx->localX(), f->t->x());
    EXPECT_FLOAT_EQ(f->fx->localY(), -f->t->y());
    Frames(40);  // 60 steps of 10 ms tweens, at least one frame each
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(f->_Reseted());
    EXPECT_FALSE(f->fx->FindTrail()->emitting);
    EXPECT_EQ(f->t->x(), 5000);

    // Its icon disposed mid-flight: the caller still hears back, the star
    // goes back to its pool and the trail stops.
    auto* g = dynamic_cast<flycomNoLight*>(PoolsMgr::Get(PoolType::flycomNoLight));
    ASSERT_EQ(g, f);
    calls = 0;
    g->SetValue({100, 1100}, {600, 200}, 0.01f, [&] { ++calls; });
    Frames(5);
    g->t->Dispose();
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g->_Reseted());
    EXPECT_FALSE(g->fx->FindTrail()->emitting);
    EXPECT_FALSE(problems.empty());
}

}  // namespace
