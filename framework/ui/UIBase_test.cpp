/*
 * Runs UIBase windows, UIBaseT singleton windows and UIRoot on a headless engine, with small JSON
 * packages written to a temporary folder as their components. WindowTest gives each test a fresh
 * host, bus, UIRoot and Shell; Shell answers the coin balance and collects what UIRoot sends. A
 * test opens or taps something, uses Tick to move time past a delay or transition, and then reads
 * the hook log, UIRoot's _Data or Shell. TestWnd objects live on the test's stack, but singletons
 * do not, so a test that leaves one open ends with CloseSingletons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "gui/Controller.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIBaseT.h"
#include "framework/ui/UIRoot.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

namespace fs = std::filesystem;

namespace {
// A fixture package: "Full" has both open transitions and a coin button,
// "LeftOnly" has only "left_in" and a close transition, "Bare" has none.
const char* kPackage = R"({"id": "testwnd", "images": {}})";
// Tests tap this at local (48, 48), the centre of its 96 by 96 area, so a change of size has to be
// matched there.
const char* kBtn = R"({"extends": "button", "size": [96, 96], "opaque": true})";
const char* kCoin = R"({"extends": "button", "size": [200, 80], "opaque": true,
  "children": [{"type": "image", "name": "icon", "size": [80, 80]}, {"type": "text", "name": "title", "xy": [90, 0], "size": [110, 80]}]})";
const char* kPanel = R"({"size": [720, 1280], "children": [
  {"type": "text", "name": "title", "size": [400, 60]},
  {"type": "component", "name": "_CloseBtn", "src": "Btn", "xy": [600, 40]}]})";
const char* kFull = R"({
  "size": [720, 1280], "pivot": [0.5, 0.5], "anchor": true,
  "children": [
    {"type": "component", "name": "_BtmPanel", "src": "Panel"},
    {"type": "component", "name": "_CoinBtn", "src": "Coin", "xy": [40, 40]}
  ],
  "transitions": [
    {"name": "up_in", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 0, "to": 1}]},
    {"name": "left_in", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 0, "to": 1}]},
    {"name": "down_out", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 1, "to": 0}]},
    {"name": "right_out", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 1, "to": 0}]}
  ]})";
// With only "left_in", slot 0 of the open pair is empty. The draw ranges over a count of one, so
// it stays 0 and nothing plays on opening, while closing finds "down_out" in slot 0.
const char* kLeftOnly = R"({
  "size": [720, 1280],
  "transitions": [
    {"name": "left_in", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 0, "to": 1}]},
    {"name": "down_out", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 1, "to": 0}]}
  ]})";
const char* kBare = R"({"size": [720, 1280]})";
// Package "Game" of the singleton windows: "Single" has the close panel and
// button with both transition pairs, a language controller and a coin button;
// "Plain" has only the coin button.
const char* kGamePackage = R"({"id": "game", "images": {}})";
// The controller starts on French, so when English is the current language the page check passes
// only if the window switched the page itself.
const char* kSingle = R"({
  "size": [720, 1280], "pivot": [0.5, 0.5], "anchor": true,
  "controllers": [{"name": "language", "pages": ["English", "French"], "selected": "French"}],
  "children": [
    {"type": "graph", "name": "close_panel", "shape": "rect", "size": [720, 200], "xy": [0, 1000], "color": "#00000000"},
    {"type": "component", "name": "close_btn", "src": "Btn", "xy": [600, 40]},
    {"type": "component", "name": "CoinBtn", "src": "Coin", "xy": [40, 40]}
  ],
  "transitions": [
    {"name": "up_in", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 0, "to": 1}]},
    {"name": "left_in", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 0, "to": 1}]},
    {"name": "down_out", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 1, "to": 0}]},
    {"name": "right_out", "items": [{"time": 0, "duration": 0.3, "type": "alpha", "from": 1, "to": 0}]}
  ]})";
// There are no transitions here, so a close has nothing to wait for and ends inside Close.
const char* kPlain = R"({"size": [720, 1280], "pivot": [0.5, 0.5], "anchor": true,
  "children": [{"type": "component", "name": "CoinBtn", "src": "Coin", "xy": [40, 40]}]})";

// A window whose component is chosen per test and whose hooks append their names to log, so that
// tests can check their order. OnOpen, OnShow and OnClose then pass on the UIBase result; OnOpened
// only records.
struct TestWnd : UIBase {
    TestWnd(std::string comp, uint8_t banner = 4) : comp_(std::move(comp)), banner_(banner) {}
    std::string _PkgName() const override { return "TestWnd"; }
    std::string _WndName() const override { return comp_; }
    // UIRoot sends this value in AdsPos for the window GetLast picks; 255 makes GetLast pass over
    // the window.
    uint8_t _CanShowAdsBanner() const override { return banner_; }
    std::vector<std::string> log;
    bool OnOpen() override { log.push_back("OnOpen"); return UIBase::OnOpen(); }
    bool OnShow() override { log.push_back("OnShow"); return UIBase::OnShow(); }
    void OnOpened() override { log.push_back("OnOpened"); }
    bool OnClose() override { log.push_back("OnClose"); return UIBase::OnClose(); }
    std::string comp_;
    uint8_t banner_;
};

// The singleton windows: they count their language calls and closes.
struct SingleWnd : UIBaseT<SingleWnd> {
    SingleWnd() : UIBaseT<SingleWnd>("Single") {}
    int lge = 0;
    static inline int closes = 0;  // counted across instances: a closed one is dropped
    // The base version is not called, so lge counts just the calls that reach this window.
    void ChangeLge() override { ++lge; }
    // Counts before forwarding, so a second close request shows up in closes even if the base does
    // nothing with it.
    void close(gui::EventContext* c) override {
        ++closes;
        UIBaseT<SingleWnd>::close(c);
    }
protected:
    void Built() override { InitCoin(); }
};
struct PlainWnd : UIBaseT<PlainWnd> {
    PlainWnd() : UIBaseT<PlainWnd>("Plain") {}
protected:
    void Built() override { InitCoin(); }
};

// Answers the coin balance and records what the window root sends.
struct Shell : MessagerBase {
    // The "100" that tests expect as the first coin title comes from here; changing it later shows
    // whether a window reads the balance again.
    int32_t coins = 100;
    std::vector<int32_t> adsPos;
    int idle = 0;
    Shell() {
        // Windows ask for the balance as they open, so Shell has to exist before the first one
        // does.
        Bind(MsgID::GetCoin, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(coins); });
        Bind(MsgID::AdsPos, [this](IMsg* m) -> IMsgRst* {
            // The cast relies on AdsPos being sent with an int32_t, as UIRoot::OnUpdate does.
            adsPos.push_back(static_cast<MsgInt*>(m)->_Value);
            return MsgRstInt::One();
        });
        Bind(MsgID::NoClicksForLongTime, [this](IMsg*) -> IMsgRst* { ++idle; return nullptr; });
    }
};

// Builds the layers from the host upwards and takes them down before the host goes. Members are
// reset by hand in TearDown because the order matters and the temporary folder may be removed only
// at the end.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id keeps test processes that run at the same time in separate folders;
        // remove_all clears what an earlier run with the same id left behind.
        root = fs::temp_directory_path() / ("pp-ui-" + std::to_string(::getpid()));
        fs::remove_all(root);
        auto put = [&](const std::string& rel, const char* text) { engine::WriteFile((root / rel).string(), text); };
        put("UI/TestWnd/package.json", kPackage);
        put("UI/TestWnd/Full.json", kFull);
        put("UI/TestWnd/LeftOnly.json", kLeftOnly);
        put("UI/TestWnd/Bare.json", kBare);
        put("UI/TestWnd/Btn.json", kBtn);
        put("UI/TestWnd/Coin.json", kCoin);
        put("UI/TestWnd/Panel.json", kPanel);
        put("UI/Game/package.json", kGamePackage);
        put("UI/Game/Single.json", kSingle);
        put("UI/Game/Plain.json", kPlain);
        put("UI/Game/Btn.json", kBtn);
        put("UI/Game/Coin.json", kCoin);
        fs::create_directories(root / "UI/UtilsPkg");
        // These two files are copied from the project's assets instead of being written here, so
        // PP_ASSETS_DIR must hold both; copy_file throws if one is missing.
        fs::copy_file(fs::path(PP_ASSETS_DIR) / "UI/UtilsPkg/package.json", root / "UI/UtilsPkg/package.json");
        fs::copy_file(fs::path(PP_ASSETS_DIR) / "UI/UtilsPkg/_Occlude.json", root / "UI/UtilsPkg/_Occlude.json");
        engine::EngineConfig cfg;
        cfg.assetsDir = root.string();
        cfg.dataDir = (root / "data").string();
        cfg.seed = 3;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        // Has to come before InitMgr, which attaches its component only when gui::GRoot::inst() is
        // set.
        guiRoot = gui::GRoot::Attach(host->engine());
        // Made before UIRoot and Shell, because both bind message handlers while they are set up.
        bus = std::make_unique<MessageCenter>();
        uiRoot = std::make_unique<UIRoot>();
        uiRoot->InitMgr();
        shell = std::make_unique<Shell>();
        gui::UIPackage::AddPackage("UI/UtilsPkg");
        gui::UIPackage::AddPackage("UI/Game");
    }
    void TearDown() override {
        // The owners of handlers go before the bus, and the gui root goes before the host whose
        // engine it was attached to.
        shell.reset();
        uiRoot.reset();
        bus.reset();
        gui::UIPackage::RemoveAllPackages();
        guiRoot.reset();
        host.reset();
        fs::remove_all(root);
        engine::Log::SetConsoleEnabled(true);
    }
    // Singletons outlive a test: close them while their root is still there.
    void CloseSingletons() {
        // Existing is asked instead of Instance, which would build a window just to close it.
        if (SingleWnd::Existing()) SingleWnd::Existing()->Close();
        if (PlainWnd::Existing()) PlainWnd::Existing()->Close();
        // 480 ms lets a 0.3 s close transition end; until then the instance still exists.
        for (int i = 0; i < 30; ++i) Tick(16);
        ASSERT_EQ(SingleWnd::Existing(), nullptr);
    }
    // One frame: the toolkit advances, then the window root gets its tick.
    void Tick(int ms) {
        host->StepFrame(ms);
        bus->OnUpdate(ms);
        uiRoot->OnUpdate(ms);
    }
    fs::path root;
    std::unique_ptr<engine::HeadlessHost> host;
    std::shared_ptr<gui::GRoot> guiRoot;
    std::unique_ptr<MessageCenter> bus;
    std::unique_ptr<UIRoot> uiRoot;
    std::unique_ptr<Shell> shell;
};
}  // namespace

// OnOpen marks a build, so its absence from the later logs, together with the unchanged component,
// shows that Hide and Open reuse what the first Open made.
TEST_F(WindowTest, OpenBuildsOnceShowsEveryTimeAndHideKeepsTheComponent) {
    TestWnd w("Full");
    w.Open();
    ASSERT_TRUE(w._Exist());
    // OnOpened is missing because the open transition is still playing; it arrives during the 30
    // ticks below.
    EXPECT_EQ(w.log, (std::vector<std::string>{"OnOpen", "OnShow"}));
    EXPECT_EQ(uiRoot->_Data.size(), 1u);
    for (int i = 0; i < 30; ++i) Tick(16);
    EXPECT_EQ(w.log.back(), "OnOpened");
    auto comp = w._Wnd();
    w.log.clear();
    w.Open();  // already shown: transition and show hook again, no rebuild
    EXPECT_EQ(w.log, (std::vector<std::string>{"OnShow"}));
    w.Hide();
    EXPECT_FALSE(w._IsShow());
    EXPECT_TRUE(w._Exist());
    w.log.clear();
    w.Open();
    EXPECT_EQ(w._Wnd(), comp);
    EXPECT_EQ(w.log, (std::vector<std::string>{"OnShow"}));
}

TEST_F(WindowTest, TransitionsFollowTheSlotRules) {
    // Only "left_in": no open transition plays, so the opened hook runs at once, before the show hook.
    TestWnd left("LeftOnly");
    left.Open();
    EXPECT_EQ(left.log, (std::vector<std::string>{"OnOpen", "OnOpened", "OnShow"}));
    // It closes with "down_out": the close hook waits for the transition.
    left.Close();
    EXPECT_TRUE(left._Exist());
    for (int i = 0; i < 30; ++i) Tick(16);
    EXPECT_FALSE(left._Exist());
    EXPECT_EQ(left.log.back(), "OnClose");
    EXPECT_TRUE(uiRoot->_Data.empty());

    // No transitions at all: the close hook runs inside Close.
    TestWnd bare("Bare");
    bare.Open();
    bare.Close();
    EXPECT_FALSE(bare._Exist());

    // Open during the close transition does not cancel the close.
    TestWnd full("Full");
    full.Open();
    for (int i = 0; i < 30; ++i) Tick(16);
    full.Close();
    full.Open();
    for (int i = 0; i < 30; ++i) Tick(16);
    EXPECT_FALSE(full._Exist());
}

TEST_F(WindowTest, CoinButtonReadsTheBalanceAndPulsesOnSmallChanges) {
    TestWnd w("Full");
    w.Open();
    ASSERT_TRUE(w._CoinBtn);
    EXPECT_EQ(w._CoinBtn->title(), "100");
    struct Case { int32_t to; bool pulses; };
    // Each case is measured from the value before it, starting at 100. Rises of 5 and 9 pulse,
    // rises of 10 and 110 do not, and the fall to 90 and the repeated 90 both pulse.
    for (auto c : {Case{105, true}, Case{114, true}, Case{124, false}, Case{90, true}, Case{90, true}, Case{200, false}}) {
        for (int i = 0; i < 20; ++i) Tick(16);  // let the last pulse finish
        w.RefashCoin(c.to);
        // Two frames give the pulse time to lift the scale above 1.01.
        Tick(16);
        Tick(16);
        EXPECT_EQ(w._CoinIcon->scaleX() > 1.01f, c.pulses) << c.to;
        EXPECT_EQ(w._CoinBtn->title(), std::to_string(c.to));
    }
    // Closed and reopened: the balance is read again.
    w.Close();
    // The close transition has to end first, since an Open while it plays does not cancel the
    // close.
    for (int i = 0; i < 30; ++i) Tick(16);
    shell->coins = 321;
    w.Open();
    EXPECT_EQ(w._CoinBtn->title(), "321");
}

TEST_F(WindowTest, BannerReportComesFromTheLastBuiltShownWindow) {
    // All three are shown, registered in the order 8, 1, 255. GetLast searches from the back, so
    // it skips 255 and gives top's 1; once top is hidden it reaches below and gives 8.
    TestWnd below("Bare", 8), top("Bare", 1), none("Bare", 255);
    below.Open();
    top.Open();
    none.Open();
    // Six ticks make 96 ms, and UIRoot reports only when its timer is above 100.
    for (int i = 0; i < 6; ++i) Tick(16);
    EXPECT_TRUE(shell->adsPos.empty());
    Tick(16);  // 112 ms
    ASSERT_EQ(shell->adsPos.size(), 1u);
    EXPECT_EQ(shell->adsPos[0], 1);
    top.Hide();
    Tick(500);  // one long tick: one report, the timer starts over
    ASSERT_EQ(shell->adsPos.size(), 2u);
    EXPECT_EQ(shell->adsPos[1], 8);
    Tick(16);
    EXPECT_EQ(shell->adsPos.size(), 2u);
}

TEST_F(WindowTest, IdleNoticeAfterThirtySecondsThenEveryTwoPointTwoUntilATouch) {
    TestWnd w("Bare");
    w.Open();
    int stops = 0;
    // The hook is static and captures a local by reference, so it must be cleared before the test
    // returns.
    UIRoot::OnIdleTouch() = [&] { ++stops; };
    // Exactly 30000 is not above the limit, so nothing is sent yet. The next tick makes 30016,
    // sends a notice and leaves 27816; 2200 more reaches 30016 again and sends the second.
    Tick(30000);
    EXPECT_EQ(shell->idle, 0);
    Tick(16);
    EXPECT_EQ(shell->idle, 1);
    Tick(2200);
    EXPECT_EQ(shell->idle, 2);
    // The first touch event clears the idle flag, so the events after it reset only the timer and
    // stops stays at 1.
    host->PointerDown(100, 100);
    host->PointerUp(100, 100);
    Tick(16);
    EXPECT_EQ(stops, 1);
    // Without the reset the timer would have gone on from 27816 and passed the limit here.
    Tick(29000);
    EXPECT_EQ(shell->idle, 2);
    UIRoot::OnIdleTouch() = nullptr;
}

TEST_F(WindowTest, CloseButtonWaitsAFifthOfASecondAndIgnoresASecondTap) {
    TestWnd w("Full");
    w.Open();
    for (int i = 0; i < 30; ++i) Tick(16);
    auto btn = w._CloseBtn;
    ASSERT_TRUE(btn);
    // The button is nested in _BtmPanel, so its centre has to be mapped to global coordinates
    // before Tap can hit it.
    gui::Vec2 c = btn->LocalToGlobal(gui::Vec2{48, 48});
    host->Tap(c.x, c.y);
    Tick(16);
    host->Tap(c.x, c.y);
    Tick(16);
    // Only 32 ms have passed since the first tap, well short of the delay.
    EXPECT_TRUE(w._IsShow());
    // 640 ms covers the 0.2 s delay and the 0.3 s close transition after it.
    for (int i = 0; i < 40; ++i) Tick(16);
    EXPECT_FALSE(w._Exist());
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "OnClose"), 1);
}

// A closed window answers touches as one never built: its occluder went with it.
TEST_F(WindowTest, ClosedWindowCanBeTouchedAsBeforeItWasBuilt) {
    TestWnd never("Bare");
    // Taken from a window that was never opened, as the reference for the closed one.
    const bool fresh = never.IsCanTouch();
    TestWnd w("Full");
    w.Open();
    w.DisTouch();
    EXPECT_FALSE(w.IsCanTouch());
    w.Close();
    for (int i = 0; i < 30; ++i) Tick(16);
    ASSERT_FALSE(w._Exist());
    EXPECT_EQ(w.IsCanTouch(), fresh);
    EXPECT_TRUE(fresh);
}

// A coin refresh with a record of another type is logged and changes nothing.
TEST_F(WindowTest, CoinRefreshWithAWrongRecordIsIgnored) {
    TestWnd w("Full");
    w.Open();
    std::vector<std::string> errors;
    // The callback refers to the local errors list, so it is removed again right after the send.
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l == engine::LogLevel::Error) errors.push_back(m);
    });
    // A MsgString fails UIRoot's cast to MsgInt, so the handler logs one error and returns before
    // it calls RefashCoin on a window.
    Msg::Send(MsgString::Get(MsgID::RefashCoin, "250"));
    engine::Log::RemoveCallback(id);
    EXPECT_EQ(w._CoinBtn->title(), "100");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RefashCoin"), std::string::npos);
}

TEST_F(WindowTest, SingletonWindowIsBuiltOnceRegisteredAndRefreshed) {
    SingleWnd* a = SingleWnd::Instance();
    ASSERT_TRUE(a->_IsShow());
    EXPECT_EQ(SingleWnd::Instance(), a);
    EXPECT_EQ(std::count(uiRoot->_Data.begin(), uiRoot->_Data.end(), static_cast<IUI*>(a)), 1);
    EXPECT_EQ(a->_CoinBtn->title(), "100");
    const std::string lge = LgeMgr::_Current();
    // The fixture has pages for English and French only; with another current language there is
    // nothing to compare.
    if (a->Wnd->GetController("language")->HasPage(lge))
        EXPECT_EQ(a->Wnd->GetController("language")->selectedPage(), lge);
    // UIRoot passes both messages on to the entries of _Data, so the new title and count also
    // depend on the singleton being registered there.
    Msg::Send(MsgID::RefashCoin, 340);
    Msg::Send(MsgID::ChangeLge);
    EXPECT_EQ(a->_CoinBtn->title(), "340");
    EXPECT_EQ(a->lge, 1);
    // Not ticked by the root, but it decides the banners while it is the last shown window.
    EXPECT_EQ(dynamic_cast<ITime*>(static_cast<IUI*>(a)), nullptr);
    EXPECT_EQ(uiRoot->GetLast(), a);
    CloseSingletons();
}

TEST_F(WindowTest, SingletonCloseButtonClosesOnceAndNothingIsTouchedMeanwhile) {
    // The counter is static and keeps the closes of tests that ran earlier in the same process.
    SingleWnd::closes = 0;
    SingleWnd* w = SingleWnd::Instance();
    for (int i = 0; i < 30; ++i) Tick(16);
    // Held so that the component can still be asked about after its window is gone.
    auto old = w->Wnd;
    gui::Vec2 c = w->close_btn->LocalToGlobal(gui::Vec2{48, 48});
    host->Tap(c.x, c.y);
    Tick(16);
    host->Tap(c.x, c.y);
    Tick(16);
    // With the two ticks above this makes 320 ms: just over the delay and well inside the
    // transition that follows.
    for (int i = 0; i < 18; ++i) Tick(16);  // past the 0.3 s delay: the close transition plays
    EXPECT_EQ(SingleWnd::closes, 1);
    // Touch is off for the whole gui root, not just for this window, until the close ends.
    EXPECT_FALSE(gui::GRoot::inst()->touchable());
    EXPECT_TRUE(w->_Exist());
    for (int i = 0; i < 30; ++i) Tick(16);
    EXPECT_TRUE(gui::GRoot::inst()->touchable());
    EXPECT_EQ(SingleWnd::closes, 1);
    EXPECT_EQ(SingleWnd::Existing(), nullptr);
    EXPECT_TRUE(old->isDisposed());
    EXPECT_TRUE(uiRoot->_Data.empty());
    // The next use builds a fresh window.
    SingleWnd* again = SingleWnd::Instance();
    ASSERT_TRUE(again->_IsShow());
    EXPECT_NE(again->Wnd, old);
    CloseSingletons();
}

TEST_F(WindowTest, SingletonWithoutCloseTransitionGoesAtOnce) {
    PlainWnd* w = PlainWnd::Instance();
    auto comp = w->Wnd;
    // No Tick follows, so everything checked below must already hold when Close returns.
    w->Close();
    EXPECT_TRUE(comp->isDisposed());
    EXPECT_EQ(PlainWnd::Existing(), nullptr);
    EXPECT_TRUE(gui::GRoot::inst()->touchable());
    EXPECT_TRUE(uiRoot->_Data.empty());
}

// A close whose component is taken away mid-transition still gives the
// screen back.
TEST_F(WindowTest, SingletonCloseNeverLeavesTheScreenUntouchable) {
    SingleWnd* w = SingleWnd::Instance();
    for (int i = 0; i < 30; ++i) Tick(16);
    w->Close();
    EXPECT_FALSE(gui::GRoot::inst()->touchable());
    // The component goes before its 0.3 s transition is over, so the close must be able to finish
    // without that transition ending normally.
    w->Wnd->Dispose();
    for (int i = 0; i < 40; ++i) Tick(16);
    EXPECT_TRUE(gui::GRoot::inst()->touchable());
    EXPECT_EQ(SingleWnd::Existing(), nullptr);
    EXPECT_TRUE(uiRoot->_Data.empty());
}
