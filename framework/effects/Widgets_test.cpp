/*
 * Checks the popup text, the counting label, the countdown, the tip and the pointing hand by
 * advancing time in fixed amounts and reading back what the objects show. The popup, tip and hand
 * tests run on EffectsFixture, which supplies the host and the list of problems; the two plain
 * tests drive their objects directly with OnUpdate. The hand is static, so its fixture stops it
 * after the test.
 */
#include "framework/effects/EffectsFixture.h"
#include "framework/effects/Finger.h"
#include "framework/effects/PopTxt.h"
#include "framework/effects/TimeUI.h"
#include "framework/effects/TipsLabel.h"
#include "framework/effects/UILabelInt.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/UIRoot.h"
#include "gui/GComponent.h"
#include "gui/GTextField.h"
#include "gui/Transition.h"

namespace {

using WidgetsTest = EffectsFixture;

TEST_F(WidgetsTest, PopupTextRisesFadesAndGoesBackAfterItsWait) {
    auto wnd = std::make_shared<gui::GComponent>();
    guiRoot->AddChild(wnd);
    PopTxt* p = PopTxt::Get({360, 640}, "+120", 0.5f, 1, wnd, true);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->title1);
    EXPECT_EQ(p->title1->text(), "+120");
    EXPECT_EQ(p->label->parent(), wnd);
    // One second in, the pop has ended at 0.32 s while the drift, which lasts 1.7 s, is still
    // going up.
    host->StepMs(1000);
    EXPECT_LT(p->label->y(), 640);
    EXPECT_GT(p->label->scaleX(), 0.99f);
    // Fade ends at 0.75 + 0.95 s, then 0.5 s more.
    host->StepMs(1100);
    // 2100 ms have passed and the return is due at 2200 ms; the next 200 ms carry the clock over
    // it.
    EXPECT_FALSE(p->_Reseted());
    host->StepMs(200);
    EXPECT_TRUE(p->_Reseted());
    EXPECT_EQ(p->label->parent(), nullptr);
    EXPECT_EQ(p->title1->text(), "");
    // The pool hands out the same object again, which shows that the return really put it back.
    EXPECT_EQ(PopTxt::Get({10, 10}, "x", 0, 1, wnd, false), p);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(UILabelInt, CountsInStepsAndLandsOnTheEndValue) {
    struct Case { int32_t from, to, n; std::vector<std::string> shown; int stepMs; };
    std::vector<Case> cases = {
        {0, 100, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 64},
        {0, 3, 10, {"0", "1", "2", "3"}, 208},  // 200 ms steps, on 16 ms ticks
        {100, 50, 10, {"100", "95", "90", "85", "80", "75", "70", "65", "60", "55", "50"}, 64},
        {100, 95, 10, {"95"}, 0},
        {7, 1234567, 0, {"1,234,567"}, 0},  // no steps: the end value at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto label = std::make_shared<gui::GTextField>();
        Morrowfen::UILabelInt num(label);
        // The starting number is set directly, since SetValue counts from _Value.
        num._Value = c.from;
        std::vector<std::string> shown;
        std::vector<int> at;
        int starts = 0, ends = 0;
        num.SetValue(c.to, 100, [&] { ++starts; }, [&] { ++ends; }, 60, c.n);
        for (int t = 16; t <= 5000; t += 16) {
            num.OnUpdate(16);
            // _Index goes up by one with each write, so this catches each shown value once,
            // without comparing texts.
            if (num._Index > static_cast<int32_t>(shown.size())) {
                shown.push_back(label->text());
                at.push_back(t);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
        // Six ticks make 96 ms and leave 4 ms of the wait; the seventh ends it, and the first
        // value is written in that same tick.
        EXPECT_EQ(at.front(), 112);  // the first value right after the 100 ms wait
        if (at.size() > 1) {
            // A step is shown when its time drops below zero: 60 ms takes four ticks of 16 (64
            // ms), and 200 ms takes thirteen (208 ms).
            EXPECT_EQ(at[1] - at[0], c.stepMs);
        }
    }
}

TEST(TimeUI, WritesAboutOnceASecondAndKeepsTheHourForm) {
    auto label = std::make_shared<gui::GTextField>();
    TimeUI t;
    int32_t left = t.OnUpdate(label, 125000, 16);
    EXPECT_EQ(left, 124984);
    EXPECT_EQ(label->text(), "02:04");
    // The result is fed back as the next start, so each call takes another 16 ms off. The text
    // must hold until a full 1000 ms has gone since the write at 124984.
    while (left > 123984) {
        left = t.OnUpdate(label, left, 16);
        if (left > 123984) {
            EXPECT_EQ(label->text(), "02:04");
        }
    }
    EXPECT_EQ(label->text(), "02:03");
    // 10 - 16 is negative: the result is held at 0, and the text is written because the last write
    // was far more than a second away.
    EXPECT_EQ(t.OnUpdate(label, 10, 16), 0);
    EXPECT_EQ(label->text(), "00:00");

    TimeUI h;
    // The start is above 3600000 ms, which turns the hour form on; less the tick of 16, it leaves
    // 3725000 ms.
    h.OnUpdate(label, 3600000 + 2 * 60000 + 5000 + 16, 16);
    EXPECT_EQ(label->text(), "01:02:05");
    // 65 seconds alone would read "01:05"; the same object keeps the hours once it has shown them.
    h.OnUpdate(label, 65000, 0);
    EXPECT_EQ(label->text(), "00:01:05");
    // Without the hour form the minutes are not wrapped at 60.
    EXPECT_EQ(TimeUI::Format(125 * 60000, false), "125:00");
}

TEST_F(WidgetsTest, AnEmptyTipEndsHidden) {
    auto com = std::make_shared<gui::GComponent>();
    auto title = std::make_shared<gui::GTextField>();
    title->SetName("title");
    com->AddChild(title);
    TipsLabel tip(com);
    // The component has no "show" transition, so the tip has to cope with none and the alpha alone
    // tells whether it is hidden.
    tip.SetTip("", false, nullptr);
    EXPECT_FLOAT_EQ(com->alpha(), 0);
    std::vector<std::string> args{"3"};
    // A long tip must bring the component back after the empty one set its alpha to 0.
    tip.SetTip("{0} moves", true, &args);
    EXPECT_EQ(title->text(), "3 moves");
    EXPECT_FLOAT_EQ(com->alpha(), 1);
}

class FingerTest : public WidgetsTest {
protected:
    void TearDown() override {
        Finger::Stop();
        WidgetsTest::TearDown();
    }
};

TEST_F(FingerTest, TapsTheGivenTimesAndAStopEndsEveryChain) {
    int taps = 0;
    Finger::OnTouch({300, 500}, [&] { ++taps; }, 3, 3);
    ASSERT_TRUE(Finger::_Yindao);
    EXPECT_FLOAT_EQ(Finger::_Yindao->x(), 300);  // new hand: placed at once
    host->StepMs(3000);
    EXPECT_EQ(taps, 3);
    EXPECT_FALSE(Finger::_Dianji1->playing());

    // Stopped while moving: no tap, no callback; the hand is parked.
    taps = 0;
    // The hand stands elsewhere from the first run, so it has to travel, and 100 ms catches it on
    // the way.
    Finger::OnTouch({100, 900}, [&] { ++taps; }, 999, 1);
    host->StepMs(100);
    Finger::Stop();
    host->StepMs(2000);
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(Finger::_Yindao->x(), -5000);

    // A drag demonstration after a stop only starts when asked to start.
    Finger::OnTouchMove({100, 900}, {500, 300}, 1, 999, false, 2);
    host->StepMs(500);
    EXPECT_FLOAT_EQ(Finger::_Yindao->x(), -5000);
    Finger::OnTouchMove({100, 900}, {500, 300}, 1, 999, true, 2);
    EXPECT_FLOAT_EQ(Finger::_Yindao->x(), 100);
    bool reachedEnd = false;
    for (int i = 0; i < 200; ++i) {
        Frame();
        // The result is latched, because the hand need not still be at the end point when the loop
        // is over.
        reachedEnd = reachedEnd || (Finger::_Yindao->x() > 499 && Finger::_Yindao->y() < 301);
    }
    EXPECT_TRUE(reachedEnd);

    // The first touch after an idle notice stops the hand.
    int32_t gen = Finger::_GuideIndex;
    ASSERT_TRUE(UIRoot::OnIdleTouch());
    // The first call fetches the stored handler and the second pair of brackets runs it.
    UIRoot::OnIdleTouch()();
    EXPECT_EQ(Finger::_GuideIndex, gen + 1);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
