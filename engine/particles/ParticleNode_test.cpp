#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/particles/EffectParser.h"
#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"

using namespace engine;

namespace {

std::unique_ptr<ParticleNode> FromText(const std::string& text) {
    auto r = EffectParser::Parse(text, "test");
    EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? "" : r.errors[0]);
    return ParticleNode::Build(r.def.root);
}

// A one-shot burst of 12 at time 0, lifetime exactly 0.5 s, speed 100 to the right.
const char* kBurst = R"(fx 1
emitter
  image Effect/img/glow
  duration 1
  burst 0 12
  lifetime 0.5
  speed 100
  direction 0
  spread 0
end
)";

class ParticleNodeTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(7); }
};

TEST_F(ParticleNodeTest, BurstEmitsItsCountAndAllDieByTheirLifetime) {
    auto fx = FromText(kBurst);
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 0);  // Play only arms; emission happens when the frame advances
    fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), 12);
    // Born with age 0 at the end of that step: alive at 0.48 s, gone after 0.5 s.
    for (int i = 0; i < 30; ++i) fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), 12);
    fx->Advance(0.016f);
    fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), 0);
    // The cycle is over: nothing more comes, and the effect reports itself done.
    fx->Advance(1.0f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->alive());
    // Playing again starts a new cycle.
    fx->Play();
    fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), 12);
}

TEST_F(ParticleNodeTest, RateAndLoopingBurstsEmitPerCycleAndFullPoolsDrop) {
    struct Case { const char* body; float seconds; int expected; };
    const Case cases[] = {
        // 50 a second for 1 s, long lives: 50.
        {"duration 1\n rate 50\n lifetime 5\n", 1.0f, 50},
        // A looping 0.25 s cycle bursting 3 at its start: four cycles in 1 s.
        {"duration 0.25\n loop true\n burst 0 3\n lifetime 5\n", 1.0f - 0.001f, 12},
        // A delay of 0.5 s holds the burst back.
        {"duration 1\n delay 0.5\n burst 0 4\n lifetime 5\n", 0.48f, 0},
        {"duration 1\n delay 0.5\n burst 0 4\n lifetime 5\n", 0.52f, 4},
        // A pool of 5 drops the rest of a burst of 20.
        {"duration 1\n max 5\n burst 0 20\n lifetime 5\n", 0.1f, 5},
    };
    for (const Case& c : cases) {
        auto fx = FromText(std::string("fx 1\nemitter\n image Effect/img/glow\n ") + c.body + "end\n");
        fx->Play();
        float t = 0;
        while (t + 0.016f <= c.seconds) { fx->Advance(0.016f); t += 0.016f; }
        fx->Advance(c.seconds - t);
        EXPECT_EQ(fx->particleCount(), c.expected) << c.body;
    }
}

TEST_F(ParticleNodeTest, SizesSpeedsAndPositionsFollowTheNonUniformScaleOfTheChain) {
    auto fx = FromText(std::string(kBurst) + "node inner\n position 10 20\n scale 1 3\n emitter\n image Effect/img/glow\n "
                                            "duration 1\n burst 0 1\n lifetime 1\n size 4\n speed 100\n direction 0\n "
                                            "spread 0\n gravity 0 -10\n end\nend\n");
    fx->SetLocalPosition(100, 200);
    fx->SetLocalScale(2, 0.5f);
    fx->Play();
    fx->Advance(0.0f);  // a zero step emits nothing
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Advance(0.1f);  // born at the end of this step
    fx->Advance(0.1f);  // and moved by this one
    const auto& inner = fx->Find("inner")->emitters()[0]->particles();
    ASSERT_EQ(inner.size(), 1u);
    const auto& p = inner[0];
    // Born at the inner node: (100 + 2*10, 200 + 0.5*20), scale (2, 1.5).
    EXPECT_FLOAT_EQ(p.sx, 2.0f);
    EXPECT_FLOAT_EQ(p.sy, 1.5f);
    EXPECT_NEAR(p.vx, 200.0f, 1e-3);           // 100 along x, times 2
    EXPECT_NEAR(p.vy, -10.0f * 1.5f * 0.1f, 1e-3);  // gravity is scaled too
    EXPECT_NEAR(p.x, 120.0f + 200.0f * 0.1f, 1e-3);
    EXPECT_NEAR(p.y, 210.0f + p.vy * 0.1f, 1e-3);
    // The root's own emitter: scale (2, 0.5) only.
    const auto& outer = fx->emitters()[0]->particles();
    ASSERT_EQ(outer.size(), 12u);
    EXPECT_FLOAT_EQ(outer[0].sy, 0.5f);
    EXPECT_NEAR(outer[0].vx, 200.0f, 1e-3);
}

TEST_F(ParticleNodeTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    auto fx = FromText("fx 1\nemitter\n image Effect/img/glow\n duration 1\n loop true\n rate 100\n lifetime 0.3\nend\n");
    fx->Play();
    for (int i = 0; i < 10; ++i) fx->Advance(0.016f);
    int live = fx->particleCount();
    EXPECT_GT(live, 10);
    fx->Stop();
    fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), live);  // none born, none old enough to die yet
    EXPECT_TRUE(fx->alive());
    for (int i = 0; i < 20; ++i) fx->Advance(0.016f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->alive());

    fx->Play();
    for (int i = 0; i < 10; ++i) fx->Advance(0.016f);
    EXPECT_GT(fx->particleCount(), 0);
    fx->Clear();
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Advance(0.016f);
    EXPECT_GT(fx->particleCount(), 0);  // Clear leaves a playing emitter playing
}

TEST_F(ParticleNodeTest, AnInactiveNodeNeitherAdvancesNorDraws) {
    ParticleWorld world;
    auto fx = FromText(std::string(kBurst));
    fx->SetParent(&world.uiRoot());
    fx->Play();
    fx->SetActive(false);
    world.Advance(0.1f);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->SetActive(true);
    world.Advance(0.1f);
    EXPECT_EQ(fx->particleCount(), 12);
    // Frozen while inactive: the particles do not age.
    world.uiRoot().SetActive(false);
    for (int i = 0; i < 10; ++i) world.Advance(0.1f);
    EXPECT_EQ(fx->particleCount(), 12);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr);
    world.DrawLayers(r);
    EXPECT_EQ(world.lastDrawCalls(), 0);
    world.Draw(r, *fx, Affine2D{});  // drawn on its own, an inactive ancestor still hides it
    EXPECT_EQ(world.lastDrawCalls(), 0);
    world.uiRoot().SetActive(true);
    world.DrawLayers(r);
    EXPECT_EQ(world.lastDrawCalls(), 1);
    world.ReleaseTextures();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

TEST_F(ParticleNodeTest, WorldAdvancesRootsOnlyOnceAndSurvivesEitherSideDyingFirst) {
    auto fx = FromText(kBurst);
    {
        ParticleWorld world;
        auto hosted = FromText(kBurst);  // a root of its own, as a UI graph holds it
        EXPECT_EQ(world.rootCount(), 3u);  // the two layers and `hosted`
        hosted->Play();
        world.Advance(0.1f);
        EXPECT_EQ(hosted->particleCount(), 12);
        // A child is advanced through its parent, not twice.
        fx->SetParent(hosted.get());
        EXPECT_EQ(world.rootCount(), 3u);
        fx->Play();
        world.Advance(0.1f);  // fx's burst is born
        EXPECT_EQ(fx->particleCount(), 12);
        hosted.reset();  // the parent dies first: fx becomes a root of the world
        EXPECT_EQ(fx->parent(), nullptr);
        EXPECT_EQ(world.rootCount(), 3u);
        fx->SetParent(&world.worldRoot());
        EXPECT_EQ(world.rootCount(), 2u);
    }
    // The world died first: fx is free again and still usable.
    EXPECT_EQ(fx->parent(), nullptr);
    fx->Advance(0.6f);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleNodeTest, TrailFollowsItsNodeAndClearEmptiesIt) {
    auto fx = FromText("fx 1\ntrail\n image Effect/img/glow\n time 0.5\n width 10 0\n min_distance 5\n points 8\nend\n");
    ParticleTrail* trail = fx->FindTrail();
    ASSERT_NE(trail, nullptr);
    for (int i = 0; i < 5; ++i) {
        fx->SetLocalPosition(10.0f * i, 0);
        fx->Advance(0.016f);
    }
    ASSERT_EQ(trail->pointCount(), 5);
    EXPECT_FLOAT_EQ(trail->point(0).x, 40.0f);  // newest at the node
    EXPECT_FLOAT_EQ(trail->point(4).x, 0.0f);
    // Moving less than the minimum distance lays nothing.
    fx->SetLocalPosition(42, 0);
    fx->Advance(0.016f);
    EXPECT_EQ(trail->pointCount(), 5);
    // The ring keeps the newest 8.
    for (int i = 0; i < 10; ++i) {
        fx->SetLocalPosition(100.0f + 10.0f * i, 0);
        fx->Advance(0.016f);
    }
    EXPECT_EQ(trail->pointCount(), 8);
    EXPECT_FLOAT_EQ(trail->point(0).x, 190.0f);
    fx->Clear();
    EXPECT_EQ(trail->pointCount(), 0);
    // Not emitting: nothing new; points age out.
    trail->emitting = false;
    fx->SetLocalPosition(0, 0);
    fx->Advance(0.016f);
    EXPECT_EQ(trail->pointCount(), 0);
    trail->emitting = true;
    fx->Advance(0.016f);
    trail->emitting = false;
    fx->Advance(0.6f);
    EXPECT_EQ(trail->pointCount(), 0);
    EXPECT_FALSE(fx->alive());
}

TEST_F(ParticleNodeTest, StartColourTintsEveryEmitterBelow) {
    auto fx = FromText(std::string(kBurst) + "node b\n emitter\n image Effect/img/glow\n burst 0 2\n color ff0000 00ff00\n end\nend\n");
    fx->SetStartColor({0.2f, 0.4f, 0.6f, 1});
    fx->Play();
    fx->Advance(0.016f);
    for (auto* e : {fx->emitters()[0].get(), fx->Find("b")->emitters()[0].get()})
        for (auto& p : e->particles()) {
            EXPECT_FLOAT_EQ(p.color.r, 0.2f);
            EXPECT_FLOAT_EQ(p.color.b, 0.6f);
        }
}

}  // namespace
