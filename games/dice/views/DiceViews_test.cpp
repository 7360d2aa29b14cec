#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/effects/EffectsSetup.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/testing/UiRun.h"
#include "framework/ui/UIRoot.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/SimpleUIDice.h"
#include "games/dice/views/UIDice.h"
#include "games/dice/views/UIExpFly.h"
#include "games/dice/views/UIStarFly.h"
#include "games/dice/views/UISuperDice.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

// The dice game as the app runs it, with particles drawn, so that moments of
// play can be saved as pictures and looked at.
struct ShotRun : uitest::UiRun {
    explicit ShotRun(const fs::path& data) {
        Start(data, Options(11).Utils().Particles());
        EffectsSetup::Install();
        engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
        mgr = std::make_unique<Dice::DiceMgr>();
        mgr->InitMgr();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{MsgID::PlayClipSound, MsgID::DiceRefreshSuper});
        shots = fs::path(PP_BINARY_DIR) / "dice_shots";
        fs::create_directories(shots);
    }
    ~ShotRun() {
        // Every effect lands and goes back to its pool (the fireworks last
        // 30 s), so nothing is left on loan when the run ends.
        host->StepMs(31000, 50);
        probe.reset();
        mgr.reset();
    }
    Dice::DiceGame& game() { return mgr->_Game; }
    void Open() {
        Msg::Send(MsgID::OpenDiceWnd);
        host->StepMs(500);
    }
    void Place(int32_t key, int32_t value, Dice::SUPER_DICE mark = Dice::SUPER_DICE::NONE) {
        game()._Board.SetValue(key, value, mark, 0);
    }
    // Drags from the piece area so that the piece's first slot ends over the cell.
    void DragTo(int32_t key) {
        const float fx = 104 + 128.0f * static_cast<float>(key / 100), fy = 294 + 128.0f * static_cast<float>(key % 100) + 150;
        host->PointerDown(360, 1030);
        host->StepFrames(2);
        for (int i = 1; i <= 10; ++i) {
            host->PointerMove(360 + (fx - 360) * static_cast<float>(i) / 10, 1030 + (fy - 1030) * static_cast<float>(i) / 10);
            host->StepFrames(1);
        }
        host->PointerUp(fx, fy);
        host->StepFrames(1);
    }
    bool Shot(const std::string& name) { return host->Screenshot((shots / name).string()); }

    std::unique_ptr<Dice::DiceMgr> mgr;
    std::unique_ptr<BusProbe> probe;
    fs::path shots;
};

class DiceViewsTest : public ::testing::Test {
protected:
    uitest::TempDir data{"dice-views"};
};

// A 7 dropped between two 7s: the group merges into the dropped die, which
// explodes with its glow; the 3x3 block around it shakes and bursts in its
// colours, dice outside the block stay, and the fireworks follow 3 s later.
TEST_F(DiceViewsTest, ThreeSevensExplodeAndClearTheirBlock) {
    ShotRun run(data);
    run.Open();
    // Around the drop cell (2, 2): the 7s left and right, other values in the block.
    run.Place(102, 7);
    run.Place(302, 7);
    run.Place(101, 3);
    run.Place(201, 2, Dice::SUPER_DICE::STAR);
    run.Place(301, 5);
    run.Place(103, 4);
    run.Place(203, 6);
    run.Place(303, 1);
    // Outside the block: kept.
    run.Place(0, 1);
    run.Place(404, 5);
    run.Place(4, 2);
    ASSERT_TRUE(run.game().SetTool(1));  // the piece is a single 7
    run.Open();
    ASSERT_TRUE(run.Shot("boom_0_before.png"));

    const auto idleDice = [] {
        PoolBase* pool = PoolsMgr::Inst()->FindPool(PoolType::UIDice);
        return pool ? pool->queue.size() : 0u;
    };
    run.DragTo(202);
    run.host->StepMs(60);
    ASSERT_TRUE(run.Shot("boom_1_landed.png"));
    ASSERT_EQ(run.game()._Board.Count(), 12);
    const size_t idle0 = idleDice();

    run.host->StepMs(150);  // the step has run: merged and exploded
    ASSERT_TRUE(run.Shot("boom_2_blast.png"));
    EXPECT_EQ(run.game()._Board.Count(), 3);
    for (int32_t k : {0, 404, 4}) EXPECT_TRUE(run.game()._Board.ContainsKey(k)) << k;
    EXPECT_EQ(Dice::DiceDataMgr::TryGetValue(202), nullptr);
    const auto& sounds = run.probe->Of(MsgID::PlayClipSound);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "骰子-宝石合成炸"), sounds.end());

    run.host->StepMs(450);  // the block has shaken and bursts in its colours
    ASSERT_TRUE(run.Shot("boom_3_bursts.png"));
    run.host->StepMs(450);
    ASSERT_TRUE(run.Shot("boom_4_settling.png"));

    run.host->StepMs(2200);  // the fireworks at both edges
    ASSERT_TRUE(run.Shot("boom_5_fireworks.png"));
    const auto& later = run.probe->Of(MsgID::PlayClipSound);
    EXPECT_NE(std::find(later.begin(), later.end(), "骰子-宝石合成烟花"), later.end());
    // Both 7s that merged, the exploded one and the six of the block are back in their pool.
    EXPECT_EQ(idleDice(), idle0 + 9);
}

// Three 2s with marks: the merge pops the target and sends flying copies to
// the collect bar; the merged die has no mark.
TEST_F(DiceViewsTest, MarkedDiceMerge) {
    ShotRun run(data);
    run.Open();
    run.Place(1, 1, Dice::SUPER_DICE::CHEST);
    run.Place(101, 2, Dice::SUPER_DICE::STAR);
    run.Place(102, 3, Dice::SUPER_DICE::LUCKY);
    run.Place(203, 4, Dice::SUPER_DICE::REVIVE);
    run.Place(304, 5, Dice::SUPER_DICE::DAILY);
    run.Place(404, 6, Dice::SUPER_DICE::MAX);
    run.Place(400, 7);
    run.Place(3, 2, Dice::SUPER_DICE::STAR);
    run.Place(4, 2);
    ASSERT_TRUE(run.game().SetTool(1));
    run.game()._Current(false).a = 2;
    run.game()._Current(false)._SuperID1 = static_cast<int32_t>(Dice::SUPER_DICE::CHEST);
    run.Open();
    ASSERT_TRUE(run.Shot("marks_board.png"));

    run.DragTo(2);
    run.host->StepMs(200);
    ASSERT_TRUE(run.Shot("merge_1_pop.png"));
    run.host->StepMs(250);
    ASSERT_TRUE(run.Shot("merge_2_fly.png"));
    const Dice::BoardDie* t = run.game()._Board.TryGetValue(2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->_ID, 3);
    EXPECT_EQ(t->_SUPER_TYPE, Dice::SUPER_DICE::NONE);
    UIDice* view = Dice::DiceDataMgr::TryGetValue(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_SUPER_TYPE, Dice::SUPER_DICE::NONE);
}

// Which side of the straight line from `a` to `b` the point p lies on (screen y down).
float Side(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The two trailed flights: each sounds, flies 60 points at its pace, bends to
// its own side, lands on the target, and calls back once, already back in its
// pool (parked far off, trail off); a second flight reuses the same object.
TEST_F(DiceViewsTest, StarAndWildcardFlightsBendApartAndLandOnce) {
    ShotRun run(data);
    run.Open();
    const Vector2 from{110, 1120}, to{610, 160};
    const size_t sounds0 = run.probe->Count(MsgID::PlayClipSound);
    int superDone = 0, starDone = 0;
    UISuperDice* sd = nullptr;
    UIStarFly* sf = nullptr;
    sd = UISuperDice::Get(from, to, [&] { ++superDone; EXPECT_TRUE(sd->_Reseted()); }, 0.01f);
    sf = UIStarFly::Get(from, to, [&] { ++starDone; EXPECT_TRUE(sf->_Reseted()); }, 1.6f, 0.01f);
    ASSERT_NE(sd, nullptr);
    ASSERT_NE(sf, nullptr);
    const auto sounds = run.probe->Of(MsgID::PlayClipSound);
    EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(sounds0), sounds.end()),
              (std::vector<std::string>{"结算宝箱星星", "获得宝箱星星"}));
    EXPECT_EQ(sd->_Com->renderLayer(), AppParam::_CoinTopLayer);
    EXPECT_EQ(sf->_Com->renderLayer(), AppParam::_CoinTopLayer);
    EXPECT_NEAR(sd->_Com->scaleX(), 0.35f, 0.01f);
    EXPECT_NEAR(sf->_Com->scaleX(), 0.6f, 0.01f);

    run.host->StepMs(500);  // about half way: a point a frame at the most
    ASSERT_TRUE(run.Shot("flights_half_way.png"));
    const Vector2 ps{sd->_Com->x(), sd->_Com->y()}, pf{sf->_Com->x(), sf->_Com->y()};
    EXPECT_LT(Side(from, to, ps) * Side(from, to, pf), 0) << "the two curves bend to opposite sides";
    EXPECT_GT(sd->_Com->scaleX(), 0.5f);
    EXPECT_LT(sd->_Com->scaleX(), 1.0f);
    EXPECT_EQ(superDone, 0);

    run.host->StepMs(1000);
    EXPECT_EQ(superDone, 1);
    EXPECT_EQ(starDone, 1);
    EXPECT_TRUE(sd->_Reseted());
    EXPECT_EQ(sd->_Com->x(), 5000);
    ASSERT_NE(sd->_Fx, nullptr);
    ASSERT_NE(sd->_Fx->FindTrail(), nullptr);
    EXPECT_FALSE(sd->_Fx->FindTrail()->emitting);

    // The pool hands the same object out again, and it flies anew from the start.
    UISuperDice* again = UISuperDice::Get(to, from, nullptr, 0.01f);
    EXPECT_EQ(again, sd);
    EXPECT_NEAR(again->_Com->x(), to.x, 0.5f);
    run.host->StepMs(1500);
    EXPECT_TRUE(again->_Reseted());
    EXPECT_EQ(superDone, 1);
}

// The experience gem stays put for its wait, then darts to the target; it is
// back in its pool, hidden, before its sound and the callback.
TEST_F(DiceViewsTest, ExpFlightWaitsThenArrives) {
    ShotRun run(data);
    run.Open();
    const size_t sounds0 = run.probe->Count(MsgID::PlayClipSound);
    int done = 0;
    UIExpFly* e = nullptr;
    e = UIExpFly::Get({360, 640}, {80, 80}, 0.4f, [&] {
        ++done;
        EXPECT_TRUE(e->_Reseted());
        EXPECT_FALSE(e->_Com->visible());
        EXPECT_EQ(run.probe->Of(MsgID::PlayClipSound).back(), "经验值");
    });
    ASSERT_NE(e, nullptr);
    run.host->StepMs(300);
    EXPECT_NEAR(e->_Com->x(), 360, 0.5f);
    EXPECT_TRUE(e->_Com->visible());
    EXPECT_EQ(run.probe->Count(MsgID::PlayClipSound), sounds0);
    run.host->StepMs(700);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.probe->Count(MsgID::PlayClipSound), sounds0 + 1);
}

// A bare die shows a value's face on the UI root; back in its pool it is hidden
// at full size, and a value with no face keeps the last one.
TEST_F(DiceViewsTest, SimpleDieShowsAFaceAndHidesInItsPool) {
    ShotRun run(data);
    run.Open();
    SimpleUIDice* d = SimpleUIDice::Get(5);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->_Com->visible());
    EXPECT_EQ(d->_Com->parent().get(), static_cast<gui::GComponent*>(gui::GRoot::inst()));
    EXPECT_EQ(d->_Com->icon(), "ui://Game/3sanzi5");
    d->SetValue(102);
    EXPECT_EQ(d->_Com->icon(), "ui://Game/huojian2");
    d->SetValue(9);
    EXPECT_EQ(d->_Com->icon(), "ui://Game/huojian2");
    d->_Com->SetScale(1.4f, 1.4f);
    PoolsMgr::Reset(d);
    EXPECT_FALSE(d->_Com->visible());
    EXPECT_EQ(d->_Com->scaleX(), 1.0f);
}

}  // namespace
