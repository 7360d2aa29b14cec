/*
 * Runs the app once per language, opens window after window and walks the live UI tree after each,
 * gathering the text fields that report an overflow. Results pile up over all the languages and
 * are judged at the end, so one run lists every misfit found. The language comes from LC_ALL,
 * which is restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/AppDriver.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"

namespace {
// Every shown text of the live tree that spills out of its box.
int checked = 0;
// Texts met in any language, kept to prove at the end that the windows really were on screen.
std::set<std::string> seenTexts;

// Walks the tree depth first. A hidden object ends its branch, so texts inside a closed panel are
// not judged.
void collectOverflows(gui::GObject* o, const std::string& path, const std::string& lang, std::set<std::string>& out) {
    if (!o || !o->visible()) return;
    std::string p = path + "/" + o->name();
    if (auto* t = dynamic_cast<gui::GTextField*>(o)) {
        ++checked;
        if (!t->text().empty()) seenTexts.insert(t->text());
        // The entry gives the box size and the size needed after shrinking: a layout 200 wide at
        // shrink 0.8 is reported as needing 160.
        if (!t->text().empty() && t->overflows())
            out.insert(lang + ": " + p + " \"" + t->text() + "\" in " + std::to_string(static_cast<int>(t->width())) + "x" +
                       std::to_string(static_cast<int>(t->height())) + " needs " +
                       std::to_string(static_cast<int>(t->layout().textWidth * t->shrink())) + "x" +
                       std::to_string(static_cast<int>(t->layout().textHeight * t->shrink())));
        return;
    }
    if (auto* c = dynamic_cast<gui::GComponent*>(o))
        for (int i = 0; i < c->numChildren(); ++i) collectOverflows(c->GetChildAt(i).get(), p, lang, out);
}
}  // namespace

// Opens the windows a player meets in each of the thirteen languages and
// reports every localised text that does not fit its box.
TEST(TextFit, EveryLocalisedTextFitsItsBoxInAllLanguages) {
    const std::vector<std::pair<std::string, std::string>> locales = {
        {"English", "en_US"},   {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"}, {"Russian", "ru_RU"},
        {"French", "fr_FR"},    {"Spanish", "es_ES"},           {"Japanese", "ja_JP"},           {"Arabic", "ar_SA"},
        {"Korean", "ko_KR"},    {"Portuguese", "pt_BR"},        {"German", "de_DE"},             {"Indonesian", "id_ID"},
        {"Vietnamese", "vi_VN"}};
    // A language added to the game without a locale in this table stops the test here.
    ASSERT_EQ(locales.size(), LgeMgr::Fonts.size());
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // calls below.
    const char* oldAll = std::getenv("LC_ALL");
    std::string savedAll = oldAll ? oldAll : "";
    std::set<std::string> overflows;
    for (const auto& [lang, locale] : locales) {
        // The device speaks the language from the start, so every window is built in it.
        ::setenv("LC_ALL", (locale + ".UTF-8").c_str(), 1);
        // The reset has to fall between setting the locale and starting the app, so that the new
        // run picks its language afresh; the check on _Current proves it did.
        LgeMgr::Reset();
        auto run = app::AppDriver::Fresh(11);
        auto& d = *run;
        d.StepMs(3000);
        EXPECT_EQ(LgeMgr::_Current(), lang);
        auto scan = [&] { collectOverflows(gui::GRoot::inst(), "", lang, overflows); };
        scan();
        const std::vector<std::function<void()>> opens = {
            [] { Msg::Send(MsgID::OpenShop); },        [] { Msg::Send(MsgID::OpenFreeCoins); },
            [] { Msg::Send(MsgID::OpenSettingWnd); },  [] { Msg::Send(MsgID::OpenLanguageWnd); },
            [] { Msg::Send(MsgID::OpenTaskWnd); },     [] { Msg::Send(MsgID::OpenExitWnd); },
            [] { Msg::Send(MsgID::OpenStopWnd); },     [] { Msg::Send(MsgID::OpenOnlineRewardWnd); },
        };
        // Nothing here closes a window before the next one opens. A text scanned twice does no
        // harm, as the sets drop duplicates.
        for (const auto& open : opens) {
            open();
            d.StepMs(700);
            scan();
        }
        // The records window, then the dice game and its side windows.
        Msg::Send(MsgID::OpenMain);
        d.StepMs(300);
        if (d.TapPath("MainWnd/_LogBtn")) {
            d.StepMs(700);
            scan();
        }
        Msg::Send(MsgID::OpenDiceWnd);
        d.StepMs(900);
        scan();
        for (MsgID id : {MsgID::OpenContinue, MsgID::OpenDiceResultWnd}) {
            Msg::Send(id, 0, 0, [] {});
            d.StepMs(900);
            scan();
        }
        Msg::Send(MsgID::OpenDiceTool);
        d.StepMs(700);
        scan();
    }
    // An LC_ALL that was unset is removed again, not left as an empty string.
    if (oldAll) ::setenv("LC_ALL", savedAll.c_str(), 1);
    else ::unsetenv("LC_ALL");
    LgeMgr::Reset();
    // The scan saw the windows' words, not just numbers.
    EXPECT_GT(seenTexts.size(), 150u) << checked;
    // English words from particular windows: a missing one means its window was not shown or not
    // scanned.
    for (const char* t : {"Pick any tool", "Play again", "Records!", "Continue?", "Single 7"})
        EXPECT_TRUE(seenTexts.count(t)) << "never saw \"" << t << "\"";
    std::string report;
    // Entries begin with the language name, so the sorted set groups the report by language.
    for (const auto& o : overflows) report += "\n  " + o;
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts overflow:" << report;
}
