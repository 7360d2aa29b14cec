// The settings and language windows on the headless host, over the real
// packages, with the sound, vibration and settings managers.
#include "shell/settings/SettingWnd.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/VibratorMgr.h"
#include "framework/ui/UIRoot.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/PackageChecker.h"
#include "gui/Timers.h"
#include "gui/UIPackage.h"
#include "phone/bridge/JavaBridge.h"
#include "services/platform/SDKUtils.h"
#include "shell/settings/LanguageWnd.h"
#include "shell/settings/SettingMgr.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {

// Starts a shell for each test with fresh managers on the bus and a probe that records four kinds
// of message. Tests open the window by message, tap its buttons and read the outcome from the bus,
// the saved preferences or the platform bridge.
class SettingsUi : public uitest::ShellUiTest {
protected:
    SettingsUi() : ShellUiTest("settings") {}
    void SetUp() override {
        StartShell(Options(3).NoScreen().Language("English"));
        // The singleton outlives a test, so a default one replaces it; otherwise state left by one
        // test could carry over into the next.
        SoundManager::instance() = SoundManager();
        sound = std::make_unique<SoundMgr>();
        vib = std::make_unique<VibratorMgr>();
        settings = std::make_unique<SettingMgr>();
        // The list type has to be spelled out: the three pointers differ in type and share only
        // the IMgr base.
        for (IMgr* m : std::initializer_list<IMgr*>{sound.get(), vib.get(), settings.get()}) m->InitMgr();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{MsgID::OpenGuide, MsgID::SwitchBgSoundStatus,
                                                                        MsgID::SwitchSoundStatus, MsgID::OpenVibrator});
        AddMain();
        // Both are statics that a test may overwrite; TearDown puts these copies back.
        savedUrl = AppParam::_PrivacyURL;
        savedOpen = SettingMgr::OpenURL();
    }
    void TearDown() override {
        AppParam::_PrivacyURL = savedUrl;
        SettingMgr::OpenURL() = savedOpen;
        // Released in the reverse order of their making and before StopShell, so that none of them
        // outlives the shell it was made in.
        probe.reset();
        settings.reset();
        vib.reset();
        sound.reset();
        StopShell();
    }
    // Opens the window by message, as the game does, and lets the host run before the window is
    // used. The returned pointer is borrowed: the settings manager owns the window.
    SettingWnd* OpenSettings() {
        EXPECT_EQ(Msg::Send(MsgID::OpenSettingWnd)->_I(), 1);
        Run(0.4);
        return settings->_UI.get();
    }

    std::unique_ptr<SoundMgr> sound;
    std::unique_ptr<VibratorMgr> vib;
    std::unique_ptr<SettingMgr> settings;
    std::unique_ptr<BusProbe> probe;
    std::string savedUrl;
    std::function<void(const std::string&)> savedOpen;
};

TEST_F(SettingsUi, EachSwitchShowsItsManagerAndATapTurnsItOffForTheNextOpenToo) {
    struct Case {
        // A pointer to member rather than a button, because the buttons are looked up anew at each
        // open; it is applied to the window once that is open.
        std::shared_ptr<gui::GButton> SettingWnd::*btn;
        MsgID status;
        MsgID change;
        const char* key;
    };
    SettingWnd* first = nullptr;
    for (const Case& c : {Case{&SettingWnd::_MusicBtn, MsgID::GetBgSoundStatus, MsgID::SwitchBgSoundStatus, "music"},
                          Case{&SettingWnd::_SoundBtn, MsgID::GetSoundStatus, MsgID::SwitchSoundStatus, "sound"},
                          Case{&SettingWnd::_VibBtn, MsgID::VibratorStatus, MsgID::OpenVibrator, "vibration"}}) {
        SCOPED_TRACE(c.key);
        SettingWnd* w = OpenSettings();
        ASSERT_TRUE(w && w->_IsShow());
        if (!first) first = w;
        EXPECT_EQ(w, first) << "the window object is made once";
        ASSERT_TRUE(w->*c.btn);
        EXPECT_TRUE((w->*c.btn)->selected());
        TapObject(w->*c.btn);
        // The probe keeps the message's argument as text, 0 for off. A list of exactly one entry
        // also shows that one tap sends one message.
        EXPECT_EQ(probe->Of(c.change), (std::vector<std::string>{"0"}));
        EXPECT_EQ(Msg::Send(c.status)->_I(), 0);

        w->Close();
        Run(0.5);
        ASSERT_FALSE(w->_Exist()) << "closed windows are rebuilt at the next open";
        w = OpenSettings();
        EXPECT_FALSE((w->*c.btn)->selected());
        // The second tap turns the switch on again: the recorded list grows to 0, 1 and the status
        // answers 1, so the round leaves its manager as it found it.
        TapObject(w->*c.btn);
        EXPECT_EQ(probe->Of(c.change), (std::vector<std::string>{"0", "1"}));
        EXPECT_EQ(Msg::Send(c.status)->_I(), 1);
        w->Close();
        Run(0.5);
    }
}

TEST_F(SettingsUi, ChoosingALanguageRetitlesTheOpenSettingsWindowAndItsLanguageButton) {
    SettingWnd* w = OpenSettings();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->_TitleLab->text(), Local("设置！"));
    EXPECT_EQ(w->_LanguageBtn->title(), "English");
    EXPECT_EQ(w->_LanguageBtn->icon(), gui::UIPackage::GetItemURL("Game", "英语"));

    TapObject(w->_LanguageBtn);
    Run(0.4);
    LanguageWnd* l = settings->_LanguageWnd.get();
    ASSERT_TRUE(l && l->_IsShow() && l->_List);
    ASSERT_EQ(l->_List->numItems(), 13);
    // Rows follow the order of LgeMgr::_Keys. Row 0 is the English that SetUp chose, hence the
    // only one marked.
    for (int i = 0; i < 13; ++i) {
        auto item = l->_List->GetChildAt(i)->asButton();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->title(), LgeMgr::_Keys[static_cast<size_t>(i)]);
        EXPECT_EQ(item->selected(), i == 0) << i;
        // The address is checked for being non-empty before the comparison: with a flag missing
        // from the package, an empty address could equal an empty icon and pass.
        std::string url = gui::UIPackage::GetItemURL("Game", LgeMgr::_LGImgUrl.at(i));
        EXPECT_FALSE(url.empty()) << "the package holds the flag of " << i;
        EXPECT_EQ(item->icon(), url);
    }
    EXPECT_EQ(l->_TitleLab->text(), Local("语言！"));

    // Tapped while both windows are open, so the checks below cover the saved key, the moved mark
    // and the new texts of both windows without reopening either.
    TapObject(l->_List->GetChildAt(6));  // Japanese
    EXPECT_EQ(LgeMgr::_Current(), "Japanese");
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "Japanese");
    EXPECT_FALSE(l->_List->GetChildAt(0)->asButton()->selected()) << "the mark moves to the choice";
    EXPECT_TRUE(l->_List->GetChildAt(6)->asButton()->selected());
    // Literal texts instead of Local(): a lookup on both sides would agree even if the Japanese
    // entry were absent.
    EXPECT_EQ(w->_TitleLab->text(), "設定！");
    EXPECT_EQ(w->_SoundBtn->title(), "効果音");
    EXPECT_EQ(w->_LanguageBtn->title(), "日本語");
    EXPECT_EQ(w->_LanguageBtn->icon(), gui::UIPackage::GetItemURL("Game", "日本"));
    EXPECT_EQ(l->_TitleLab->text(), "言語！");
    // Sent again while the window is already open: it still answers 1 and the same object stays in
    // use.
    EXPECT_EQ(Msg::Send(MsgID::OpenLanguageWnd)->_I(), 1);
    EXPECT_EQ(settings->_LanguageWnd.get(), l) << "made once";
}

TEST_F(SettingsUi, FeedbackGoesToThePlatformAndThePrivacyAddressIsOnlyHandedToTheOpener) {
    // A static address, set for the mail part of the test and emptied again once the mail has been
    // checked.
    SettingMgr::_FeedbackEmail = "help@example.com";
    SettingWnd* w = OpenSettings();
    TapObject(w->_RateUs);
    auto mails = phone::JavaBridge::Instance().CallsTo("SendEmail");
    ASSERT_EQ(mails.size(), 1u);
    const auto& a = mails[0].args;
    // The first argument is only counted; 1 to 4 are the address, the subject, the body and the
    // message for a phone without a mail app.
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(std::get<std::string>(a[1]), "help@example.com");
    EXPECT_EQ(std::get<std::string>(a[2]), "Feedback");
    // Five line breaks leave room to write above a rule of 51 dashes; the product name and the
    // request follow below it.
    EXPECT_EQ(std::get<std::string>(a[3]), "\n\n\n\n\n" + std::string(51, '-') + "\n" + SettingMgr::_ProductName +
                                               "\nPlease do not change the text below the line, thank you");
    EXPECT_EQ(std::get<std::string>(a[4]), "Your phone has no e-mail app to use");
    SettingMgr::_FeedbackEmail.clear();

    std::vector<std::string> opened;
    // A recorder stands in for the opener, so no page is really opened. It refers to the local
    // vector and must not be called after the test body; TearDown puts the saved opener back.
    SettingMgr::OpenURL() = [&](const std::string& u) { opened.push_back(u); };
    AppParam::_PrivacyURL.clear();
    TapObject(w->_PrivacyBtn);
    EXPECT_TRUE(opened.empty()) << "a build without a privacy page opens nothing";
    // The address holds characters that a command line would interpret; the opener has to receive
    // the string unchanged.
    AppParam::_PrivacyURL = "https://example.com/privacy?a=1&b=$(rm -rf ~)";
    TapObject(w->_PrivacyBtn);
    EXPECT_EQ(opened, (std::vector<std::string>{AppParam::_PrivacyURL}));

    // The help request is followed only as far as the bus: it answers 1 and leads to a single
    // OpenGuide.
    EXPECT_EQ(Msg::Send(MsgID::OpenHelpWnd)->_I(), 1);
    EXPECT_EQ(probe->Of(MsgID::OpenGuide).size(), 1u);
}

TEST_F(SettingsUi, ThePackageHoldsEveryChildTheWindowsLookUp) {
    // Expect only registers what a window needs; the lookup happens in CheckAll. A dotted name
    // leads to a child inside another child.
    gui::PackageChecker::Expect({"Game", "SettingWnd",
                                 {"_BtmPanel", "_BtmPanel.title", "_BtmPanel._CloseBtn", "_PrivacyBtn", "_VibBtn",
                                  "_ContactUs", "_SoundBtn", "_MusicBtn", "_LanguageBtn", "_LanguageBtn.icon",
                                  "_SoundBtn.title"},
                                 {},
                                 {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "LanguageWnd", {"_BtmPanel.title", "_BtmPanel._CloseBtn", "_List"}, {}, {"up_in"}});
    std::vector<std::string> mine;
    // The report can hold lines about other windows, so only those naming this folder's components
    // are kept. The break stops a line that matches several names from being added twice.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        for (const char* name : {"SettingWnd", "LanguageWnd", "LanguageItem", "SettingSwitch", "SettingLgeBtn", "settings/"})
            if (line.find(name) != std::string::npos) {
                mine.push_back(line);
                break;
            }
    // Cleared before the assertion, so that these expectations do not reach another test in the
    // same process.
    gui::PackageChecker::ClearExpectations();
    // The message part is evaluated only on failure, when the list has at least one entry, so
    // front() is never called on an empty list.
    EXPECT_TRUE(mine.empty()) << mine.front();
}

}  // namespace
