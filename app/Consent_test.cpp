/*
 * Asks the consent question in a fresh app once for each button, taps that button and checks the
 * answer string and that the question has closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppDriver.h"
#include "phone/ads/AdOverlay.h"
#include "phone/ads/AdSimulator.h"

// The first-run question is painted in the game's look and its two choices
// answer as the platform expects.
TEST(Consent, TheQuestionIsPaintedInTheBaseLookAndItsChoicesAnswer) {
    struct Case { float y; const char* answer; };
    for (Case c : {Case{phone::AdOverlay::kYesY, "PERSONALIZED"}, Case{phone::AdOverlay::kNoY, "NON_PERSONALIZED"}}) {
        auto run = app::AppDriver::Fresh(3);
        auto& d = *run;
        d.StepMs(3000);
        EXPECT_TRUE(static_cast<bool>(phone::AdOverlay::ConsentPainter()));
        std::string got;
        phone::AdSimulator::Get().overlay().AskConsent([&got](const std::string& a) { got = a; });
        d.StepFrames(2);
        d.Screenshot(std::string(PP_BINARY_DIR) + "/consent.png");
        // The case holds the button's top edge, so half of kButtonH puts the tap at its
        // mid-height.
        d.host().Tap(360, c.y + phone::AdOverlay::kButtonH / 2);
        d.StepFrames(2);
        EXPECT_EQ(got, c.answer);
        EXPECT_FALSE(phone::AdSimulator::Get().overlay().askingConsent());
    }
}
