/*
 * Runs the pooled effects against the fixture's particle world and stepped clock, so that return
 * times are checked without real waiting. The tests cover which resource an effect loads, when it
 * goes back to its pool, what its node looks like afterwards, and how long glows hosted in a
 * window live. They share the fixture's version, problems list and event counts, and pools outlive
 * a single play, so earlier requests decide which object a later one receives.
 */
#include <functional>

#include "engine/particles/ParticleNode.h"
#include "framework/effects/Boom.h"
#include "framework/effects/ColorBox.h"
#include "framework/effects/CrashBox.h"
#include "framework/effects/EffectsFixture.h"
#include "framework/effects/EndCaidai.h"
#include "framework/effects/Firework.h"
#include "framework/effects/FlareStar.h"
#include "framework/effects/Lipao.h"
#include "framework/effects/SmallStarEffect.h"
#include "framework/effects/StarEffect.h"
#include "framework/effects/SuiPian.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"

namespace {

using EffectsTest = EffectsFixture;

TEST_F(EffectsTest, BlockBurstsTakeTheLightVariantBeforeVersion24AndKeepIt) {
    // Versions below 24, and the platform not having answered (-1), take "Min_".
    struct Case { int32_t version; PoolType type; const char* path; };
    // The cases sit on both sides of the limit: 23 is still light and 24 is already full. ColorBox
    // keeps its plain path even at -1, so the light variant depends on the row and not on the
    // version alone.
    for (const Case& c : {Case{-1, PoolType::Cheng, "Effect/Min_Cheng"}, Case{23, PoolType::Lan, "Effect/Min_Lan"},
                          Case{24, PoolType::Lv, "Effect/Lv"}, Case{33, PoolType::Hong, "Effect/Hong"},
                          Case{-1, PoolType::ColorBox, "Effect/Color"}}) {
        SCOPED_TRACE(c.path);
        const EffectRow* row = EffectTable::Find(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(EffectTable::ResourceFor(*row, c.version), c.path);
    }
    // An object made before the answer keeps its light instance.
    version = -1;
    // (Pools of the first block colours are left to the pool tests of this binary.)
    auto* early = dynamic_cast<CrashBox*>(PoolsMgr::Get(PoolType::Hong));
    ASSERT_NE(early, nullptr);
    early->SetValue({100, 200});
    EXPECT_EQ(early->loadedPath(), "Effect/Min_Hong");
    // The first object is still out of its pool here, so the next Get has to give another one,
    // which loads its resource under the new version.
    version = 30;
    auto* later = dynamic_cast<CrashBox*>(PoolsMgr::Get(PoolType::Hong));
    later->SetValue({100, 200});
    EXPECT_EQ(later->loadedPath(), "Effect/Hong");
    // Block bursts return after one second; 1100 ms leaves a margin of 100 ms.
    host->StepMs(1100);
    ASSERT_TRUE(early->_Reseted());
    // Load instantiates only while the object has no node, so replaying the returned object keeps
    // the path chosen at version -1.
    early->SetValue({0, 0});
    EXPECT_EQ(early->loadedPath(), "Effect/Min_Hong");

    EXPECT_EQ(EffectTable::CrashTypeForColor(3), PoolType::Lan);
    // Colours 9 and 8 both end at the Huang burst, so the mapping is not one to one.
    EXPECT_EQ(EffectTable::CrashTypeForColor(9), PoolType::Huang);
    EXPECT_EQ(EffectTable::CrashTypeForColor(8), PoolType::Huang);
}

// Plays every case three times: once alone to time its return, then twice at once to see how the
// pool hands out objects.
TEST_F(EffectsTest, EachEffectPlaysWhereItsWrapperPutsItAndReturnsAfterItsTime) {
    struct Case {
        PoolType type;
        float seconds;
        std::function<PooledEffect*()> play;
        bool uiLayer;
    };
    // The seconds are the expected return times. Points with a negative y are already in the UI
    // root's y-up space, while the positive ones go to wrappers that flip y themselves.
    std::vector<Case> cases = {
        {PoolType::GuLan, 1, [] { return dynamic_cast<CrashBox*>(PoolsMgr::Get(PoolType::GuLan))->SetValue({300, 400}); }, true},
        {PoolType::ColorBox, 1, [] { return ColorBox::Get({300, 400}, {1, 0, 0, 1}); }, true},
        {PoolType::SmallStarEffect, 1, [] { return SmallStarEffect::Get({300, -400}, 2, 2); }, true},
        {PoolType::Lipao, 1, [] { return dynamic_cast<Lipao*>(PoolsMgr::Get(PoolType::Lipao))->SetValue({300, -400}, 1, 1); }, true},
        {PoolType::EndCaidai, 1, [] { return EndCaidai::Get({300, -400}, 200, 200); }, true},
        {PoolType::StarEffect, 1, [] { return dynamic_cast<StarEffect*>(PoolsMgr::Get(PoolType::StarEffect))->SetValue({300, -400}, 1, 1); }, true},
        {PoolType::Victory_Right, 30, [] { return Victory_Right::Get({720, -640}, 1, 1); }, true},
        {PoolType::Victory_Left, 30, [] { return Victory_Left::Get({0, -640}, 1, 1); }, true},
        {PoolType::Boom, 5, [] { return dynamic_cast<Boom*>(PoolsMgr::Get(PoolType::Boom))->SetValue({300, 400}); }, true},
        {PoolType::FlareStar, 1, [] { return dynamic_cast<FlareStar*>(PoolsMgr::Get(PoolType::FlareStar))->SetValue({100, 1000}, {600, 100}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolTypeName(c.type));
        PooledEffect* e = c.play();
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->instance(), nullptr);
        EXPECT_EQ(e->instance()->parent(), &world->uiRoot());
        EXPECT_TRUE(e->instance()->activeSelf());
        // Particles need some simulated time to be emitted before they can be counted.
        host->StepMs(100);
        EXPECT_GT(e->instance()->particleCount(), 0);
        // Together with the first 100 ms this stops 100 ms short of the return: for one second,
        // 100 + 800 = 900 ms. The next 200 ms reach 1100 ms, just past it.
        host->StepMs(c.seconds * 1000 - 200);
        EXPECT_FALSE(e->_Reseted());
        host->StepMs(200);
        EXPECT_TRUE(e->_Reseted());
        // A second request while one plays is a new object beside it.
        PooledEffect* a = c.play();
        PooledEffect* b = c.play();
        // The returned object is reused first; since it is then busy, the following request gets a
        // different one.
        EXPECT_EQ(a, e);
        EXPECT_NE(a, b);
        host->StepMs(c.seconds * 1000 + 100);
        EXPECT_TRUE(a->_Reseted() && b->_Reseted());
    }
    // Each case has played three times by now (e, a and b), so a sound started once per play is
    // counted 3 times.
    EXPECT_EQ(Count("sound:mahjong_炸弹"), 3);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Goes through the return rules one effect at a time and reads the node after the return, which
// works because the object keeps its node while it waits in the pool.
TEST_F(EffectsTest, ReturnRulesDetachHideOrParkTheInstance) {
    auto* burst = dynamic_cast<CrashBox*>(PoolsMgr::Get(PoolType::Fen));
    burst->SetValue({360, 640});
    EXPECT_FLOAT_EQ(burst->com->localX(), 360);
    // The burst takes y down and the UI root has y up, so 640 becomes -640.
    EXPECT_FLOAT_EQ(burst->com->localY(), -640);
    host->StepMs(1100);
    EXPECT_EQ(burst->com->parent(), nullptr);

    auto* fw = dynamic_cast<Firework*>(PoolsMgr::Get(PoolType::Firework));
    fw->SetValue();
    EXPECT_EQ(fw->instance()->parent(), &world->worldRoot());
    EXPECT_FLOAT_EQ(fw->instance()->localX(), 20);
    EXPECT_FLOAT_EQ(fw->instance()->localY(), -64);
    host->StepMs(2000);
    EXPECT_FALSE(fw->_Reseted());  // its holder returns it
    PoolsMgr::Reset(fw);
    EXPECT_FALSE(fw->instance()->activeSelf());
    // A parked node is moved far away as well as hidden.
    EXPECT_FLOAT_EQ(fw->instance()->localX(), 5000);

    auto* sp = dynamic_cast<SuiPian*>(PoolsMgr::Get(PoolType::SuiPian));
    sp->SetValue();
    EXPECT_TRUE(sp->instance()->activeSelf());
    PoolsMgr::Reset(sp);
    EXPECT_FALSE(sp->instance()->activeSelf());

    // The source is a static shared by all Boom objects, so it is cleared again below to keep the
    // 0.5 from reaching later tests.
    Boom::BoardScaleSource() = [] { return 0.5f; };
    auto* boom = dynamic_cast<Boom*>(PoolsMgr::Get(PoolType::Boom));
    boom->SetValue({100, 100});
    EXPECT_FLOAT_EQ(boom->instance()->child(0)->scaleX(), 5);
    Boom::BoardScaleSource() = nullptr;
    host->StepMs(5100);
    EXPECT_FALSE(boom->instance()->activeSelf());
}

// Builds and disposes the same window five times, so a glow that outlived its window would show up
// as a growing root count.
TEST_F(EffectsTest, HostedGlowsGoWithTheirWindowAndAMissingSecondGraphIsSkipped) {
    const size_t before = world->rootCount();
    for (int build = 0; build < 5; ++build) {
        auto wnd = std::make_shared<gui::GComponent>();
        for (const char* n : {"imgEffect1", "imgEffect2"}) {
            auto g = std::make_shared<gui::GGraph>();
            g->SetName(n);
            g->SetSize(100, 100);
            wnd->AddChild(g);
        }
        guiRoot->AddChild(wnd);
        UIGraphMgr::SetStarGraph(wnd);
        EXPECT_TRUE(wnd->GetChild("imgEffect2")->asGraph()->hasDrawHook());
        // One root node per hosted graph. Each node is owned by its graph's draw hook, which is
        // why disposing the window brings the count back.
        EXPECT_EQ(world->rootCount(), before + 2);
        Frames(5);
        wnd->Dispose();
        EXPECT_EQ(world->rootCount(), before);
    }
    auto one = std::make_shared<gui::GComponent>();
    auto g = std::make_shared<gui::GGraph>();
    g->SetName("imgEffect1");
    one->AddChild(g);
    UIGraphMgr::SetStarGraph(one);
    EXPECT_EQ(world->rootCount(), before + 1);
    // The missing second graph is reported once, and the first still gets its glow.
    EXPECT_EQ(problems.size(), 1u);
    // Without "imgEffect1" nothing happens.
    UIGraphMgr::SetStarGraph(std::make_shared<gui::GComponent>());
    UIGraphMgr::SetStarGraph(nullptr);
    // The glow of the one-graph window is still there because that window is alive; the two calls
    // without a usable graph added nothing.
    EXPECT_EQ(world->rootCount(), before + 1);
}

}  // namespace
