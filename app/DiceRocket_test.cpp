#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/AppDriver.h"
#include "engine/SettingsStore.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/views/UIDice.h"
#include "games/dice/views/UIRocket.h"
#include "gui/GComponent.h"
#include "shell/testing/BusProbe.h"

namespace {

Dice::DiceGame& OpenDice(app::AppDriver& d) {
    d.StepMs(3000);
    engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
    d.TapPath("MainWnd/_Panel/0");
    d.StepMs(2500);
    return *Dice::GameCenter::_Game;
}

UIDice* Put(Dice::DiceGame& g, int32_t key, int32_t value) {
    g._Board.SetValue(key, value, Dice::SUPER_DICE::NONE, 0);
    Dice::GameCenter::SyncViews();
    return Dice::DiceDataMgr::TryGetValue(key);
}

float Dist(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// For a look at the flights: PP_DICE_FX_SHOTS=<folder> saves numbered frames.
void Shot(app::AppDriver& d, const char* name) {
    if (const char* dir = std::getenv("PP_DICE_FX_SHOTS")) d.Screenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace

// The rocket flies a 20-point curve at 0.5 px per ms, bursts where it was
// sent, goes back to its pool and then calls back; a pause of more than a
// second only picks up the time. A die hit by it leaves the board at once.
TEST(DiceRocket, FliesItsCurveBurstsAndReturns) {
    auto run = app::AppDriver::Fresh(3);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    BusProbe probe({MsgID::PlayClipSound});

    auto* rocket = UIRocket::Get();
    ASSERT_TRUE(rocket);
    int32_t calls = 0;
    const Vector2 from{100, 1100}, to{600, 300};
    rocket->Tween(from, to, [&calls] { ++calls; });
    ASSERT_EQ(rocket->_Points.size(), 20u);
    EXPECT_EQ(rocket->_Points.back().x, to.x);
    EXPECT_EQ(rocket->_Points.back().y, to.y);
    // Half-way along, the curve stands at a quarter of the way to its control
    // point, midpoint - 10 u + 100 n with n = (u.y, -u.x): here up and left of the line.
    const float len = Dist(from, to);
    const Vector2 u{(to.x - from.x) / len, (to.y - from.y) / len}, n{u.y, -u.x};
    const Vector2 c{(from.x + to.x) / 2 - 10 * u.x + 100 * n.x, (from.y + to.y) / 2 - 10 * u.y + 100 * n.y};
    const Vector2 half = rocket->_Points[9];
    EXPECT_NEAR(half.x, 0.25f * from.x + 0.5f * c.x + 0.25f * to.x, 0.5f);
    EXPECT_NEAR(half.y, 0.25f * from.y + 0.5f * c.y + 0.25f * to.y, 0.5f);
    d.StepMs(200);
    const float flown = Dist(from, rocket->_Pos());
    EXPECT_GT(flown, 70);
    EXPECT_LT(flown, 110);
    EXPECT_TRUE(rocket->_Com->visible());
    // A long frame: nothing jumps.
    const Vector2 before = rocket->_Pos();
    d.host().StepFrame(1500);
    EXPECT_LT(Dist(before, rocket->_Pos()), 20);
    d.StepMs(2500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rocket->_Reseted());
    EXPECT_FALSE(rocket->_Com->visible());
    EXPECT_EQ(probe.Count(MsgID::PlayClipSound), 1u);  // the bomb burst

    // A die's rocket: off the board at once, burst when the rocket arrives.
    UIDice* die = Put(g, 202, 4);
    ASSERT_TRUE(die);
    die->Boom({360, 1030});
    EXPECT_FALSE(g._Board.ContainsKey(202));
    EXPECT_FALSE(Dice::DiceDataMgr::TryGetValue(202));
    d.StepMs(300);
    Shot(d, "rocket_1_flying");
    d.StepMs(200);
    Shot(d, "rocket_2_flying");
    EXPECT_FALSE(die->_Reseted());
    d.StepMs(1200);
    Shot(d, "rocket_3_burst");
    EXPECT_TRUE(die->_Reseted());
    EXPECT_EQ(probe.Count(MsgID::PlayClipSound), 2u);
}

// The revive's fall-off: three pulses of 1.25, a wait, a rise and a fall under
// gravity with a steady sideways drift, a spin of R x 5 degrees, and back to
// its pool only when it is off the screen and the spin has ended.
TEST(DiceRocket, FallOffPulsesWaitsRisesFallsAndReturns) {
    auto run = app::AppDriver::Fresh(4);
    auto& d = *run;
    Dice::DiceGame& g = OpenDice(d);
    std::vector<UIDice*> dice;
    for (int32_t key : {101, 202, 303}) dice.push_back(Put(g, key, 3));
    const float x0 = dice[0]->_Com->x(), y0 = dice[0]->_Com->y();
    for (UIDice* die : dice) {
        ASSERT_TRUE(die);
        Dice::DiceDataMgr::RemoveKey(die->_Key);
        g._Board.RemoveKey(die->_Key);
        die->Delete();
    }
    UIDice* die = dice[0];
    EXPECT_EQ(die->_CurSp, -200);
    EXPECT_TRUE(die->_RL == 1 || die->_RL == -1);
    EXPECT_GE(die->_Tick, 600 - 16);
    EXPECT_LT(die->_Tick, 840);
    d.StepMs(150);
    EXPECT_GT(die->_Com->scaleX(), 1.15f);
    Shot(d, "falloff_1_pulse");
    d.StepMs(400);
    // Still waiting: no move yet.
    EXPECT_EQ(die->_Com->x(), x0);
    EXPECT_EQ(die->_Com->y(), y0);
    d.StepMs(450);
    EXPECT_NEAR(die->_Com->scaleX(), 1.0f, 0.01f);
    // Away: sideways 4.8 per step.
    EXPECT_NE(die->_Com->x(), x0);
    EXPECT_EQ((die->_Com->x() - x0) * static_cast<float>(die->_RL) > 0, true);
    Shot(d, "falloff_2_rise");
    d.StepMs(1000);
    Shot(d, "falloff_3_fall");
    EXPECT_FALSE(die->_CanReset);
    EXPECT_FALSE(die->_Reseted());  // the spin runs until 3 s
    d.StepMs(2500);
    for (UIDice* v : dice) {
        EXPECT_TRUE(v->_Reseted());
        EXPECT_FALSE(v->_Timer);
    }
}
