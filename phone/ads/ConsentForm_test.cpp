/*
 * Checks the consent request from the bridge call to the text that comes back, and the dialog's
 * buttons on their own. Each test builds a headless engine on an emptied data folder and then
 * installs the ad simulator in it. The first test stores a choice in the settings, calls the
 * bridge and counts frames until the answer arrives; the second taps the overlay and reads what
 * its callback stored.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/ConsentForm.h"
#include "phone/bridge/JavaBridge.h"

using namespace phone;

namespace {
// Keeps each text sent to OkBack, so a test can check how many answers came as well as what they
// said.
struct Receiver : engine::Component {
    std::vector<std::string> answers;
    void Awake() override { RegisterMethod("OkBack", [this](const std::string& s) { answers.push_back(s); }); }
};
}  // namespace

TEST(ConsentFormTest, AnswersTheRememberedChoiceOrNonPersonalizedOnALaterFrame) {
    engine::Log::SetConsoleEnabled(false);
    struct Case { const char* stored; const char* answer; };
    // An unset key and an unknown text both have to give the non-personalized answer; only the two
    // known texts come back unchanged.
    const Case cases[] = {{"", "NON_PERSONALIZED"},
                          {"PERSONALIZED", "PERSONALIZED"},
                          {"NON_PERSONALIZED", "NON_PERSONALIZED"},
                          {"garbage", "NON_PERSONALIZED"}};
    for (const Case& c : cases) {
        engine::EngineConfig cfg;
        cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-consent-" + std::to_string(::getpid()))).string();
        // The folder name depends only on the process id, so all cases share it and it must be
        // emptied before each host starts.
        std::filesystem::remove_all(cfg.dataDir);
        engine::HeadlessHost host(cfg);
        AdSimulator::Get().Install(host.engine());
        // JavaBridge::Answer addresses the scene object called main, so the receiver sits on one
        // of that name.
        auto* r = host.engine().scene().CreateObject("main")->AddComponent<Receiver>();
        if (*c.stored) engine::PlayerPrefs::SetString(ConsentForm::kAnswerKey, c.stored);
        engine::PlayerPrefs::SetFloat(ConsentForm::kDelayKey, 0.5f);
        JavaBridge& bridge = JavaBridge::Instance();
        // Needed in every pass, because the Reset at the end of the loop leaves only the bridge's
        // built-in methods.
        ConsentForm::Define(bridge);
        bridge.CallStatic(JavaBridge::kAdsUtils, "RequestConsentInfoUpdate",
                          {std::string("pub-1"), bridge.GetStatic(JavaBridge::kPlayerClass, "currentActivity"), true,
                           std::string("https://example.invalid/privacy")});
        // With the delay set to 0.5 s nothing may arrive in the first 30 frames, and exactly one
        // answer must be there after 5 more.
        host.StepFrames(30);
        EXPECT_TRUE(r->answers.empty()) << c.stored;
        host.StepFrames(5);
        ASSERT_EQ(r->answers.size(), 1u) << c.stored;
        EXPECT_EQ(r->answers[0], c.answer) << c.stored;
        bridge.Reset();
    }
    engine::Log::SetConsoleEnabled(true);
}

TEST(ConsentFormTest, DialogButtonsAnswer) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.dataDir = (std::filesystem::temp_directory_path() / ("pp-consent-d-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(cfg.dataDir);
    engine::HeadlessHost host(cfg);
    AdSimulator::Get().Install(host.engine());
    // Headless never asks, so the desktop's question is put up directly; the player taps "PERSONALIZED".
    AdSimulator::Get().overlay().AskConsent([](const std::string& a) {
        engine::PlayerPrefs::SetString(ConsentForm::kAnswerKey, a);
    });
    // Taps 20 units in from the button's x and y; the following frame lets the overlay handle the
    // tap.
    host.Tap(AdOverlay::kButtonX + 20, AdOverlay::kYesY + 20);
    host.StepFrame();
    EXPECT_FALSE(AdSimulator::Get().overlay().askingConsent());
    EXPECT_EQ(engine::PlayerPrefs::GetString(ConsentForm::kAnswerKey), "PERSONALIZED");
    engine::Log::SetConsoleEnabled(true);
}
