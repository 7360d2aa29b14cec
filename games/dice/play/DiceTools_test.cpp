#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/managers/GameToolMgr.h"
#include "games/dice/play/DiceCollect.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/DiceTools.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/testing/DiceUiRun.h"
#include "games/dice/windows/DiceMain.h"
#include "games/dice/windows/GameToolWnd.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

using uitest::FakeAds;

// The dice game with its tool manager over a data folder.
struct ToolRun : uitest::DiceUiRun {
    explicit ToolRun(const fs::path& data) : DiceUiRun(data, 9) {
        tools = std::make_unique<Dice::GameToolMgr>();
        tools->InitMgr();
        ads = std::make_unique<FakeAds>();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::PlayClipSound, MsgID::OpenDiceTool, MsgID::SelectedDiceTool, MsgID::DiceRefreshSuper,
            MsgID::OpenMergeWnd});
        Msg::Send(MsgID::OpenDiceWnd);
        Step(500);
    }
    ~ToolRun() override { PlayerPrefsMgr().OnApplicationQuit(); }
    Dice::DiceCollect& bar() { return *mgr->_Main->_DiceCollect; }
    std::shared_ptr<gui::GComponent> wnd() { return mgr->_Main->_Wnd(); }
    // The model's count changes as a merge would change it, and the bar hears of it.
    void Collect(int32_t n) {
        game()._Data.CollectAdd(n);
        Msg::Send(MsgID::DiceRefreshScore);
    }
    // Every cell holds a die, no two neighbours alike (no merge), except
    // `free`, left for the tool die.
    void FillBoard(int32_t free) {
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 5; ++y)
                if (x * 100 + y != free) game()._Board.SetValue(x * 100 + y, (x + y) % 2 + 1, Dice::SUPER_DICE::NONE, 0);
        Dice::GameCenter::SyncViews();
    }
    // The tool piece dropped on a cell as an accepted drag would drop it.
    void DropTool(int32_t tool, int32_t key) {
        ASSERT_TRUE(game().SetTool(tool));
        Dice::GlobalData::_IsMerge = true;
        ASSERT_TRUE(Dice::GameCenter::Drop(key, -1));
    }
    Dice::GameToolWnd* ToolWnd() {
        auto* w = tools->_Wnd.get();
        return w && w->_IsShow() ? w : nullptr;
    }
    // A full bar and the tool window open on it.
    void OpenTools() {
        game()._Data._CollectScore = 100;
        Msg::Send(MsgID::DiceRefreshScore);
        Msg::Send(MsgID::OpenDiceTool);
        Step(600);
    }
    std::shared_ptr<gui::GButton> Item(int32_t i) {
        return tools->_Wnd->_Wnd()->GetChild("_Item" + std::to_string(i))->asButton();
    }
    size_t Sounds(const std::string& name) {
        size_t n = 0;
        for (auto& s : probe->Of(MsgID::PlayClipSound)) n += s == name;
        return n;
    }

    std::unique_ptr<Dice::GameToolMgr> tools;
    std::unique_ptr<FakeAds> ads;
    std::unique_ptr<BusProbe> probe;
};

class DiceToolsTest : public ::testing::Test {
protected:
    uitest::TempDir data{"tools"};
};

}  // namespace

TEST(DiceCollectSteps, ColourStepBounds) {
    struct Case { float count; int32_t step; };
    for (const Case c : {Case{0, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}, {100, 4}})
        EXPECT_EQ(Dice::DiceCollect::ColourStep(c.count), c.step) << c.count;
}

// 98 and a group of 4: the shown count caps at 100, the title counts up one
// per 100 ms, the fill eases to full, the tool button appears once the
// wildcard has landed and the bar's icon is no longer greyed.
TEST_F(DiceToolsTest, BarFillsCapsAndTurnsIntoTheToolButton) {
    ToolRun run(data);
    auto super = run.wnd()->GetChild("_Super")->asButton();
    auto mini = run.bar()._MinSuper;
    ASSERT_TRUE(super && mini && run.bar()._FillAmount);
    EXPECT_FALSE(super->visible());
    EXPECT_TRUE(mini->grayed());

    run.Collect(98);
    run.Step(3000);
    EXPECT_FLOAT_EQ(run.bar()._CollectScore, 98);
    EXPECT_NEAR(run.bar()._FillAmount->fillAmount(), 0.98f, 1e-4);
    EXPECT_EQ(run.bar()._BackCol->selectedIndex(), 4);
    EXPECT_FALSE(super->visible());

    run.Collect(4);
    EXPECT_FLOAT_EQ(run.bar()._CollectScore, 100);
    EXPECT_EQ(run.bar()._OldScore, 98);
    EXPECT_FALSE(mini->visible());
    run.Step(120);
    EXPECT_EQ(super->text(), "99/100");
    run.Step(3000);
    EXPECT_EQ(super->text(), "100/100");
    EXPECT_EQ(run.bar()._OldScore, 100);
    EXPECT_FLOAT_EQ(run.bar()._FillAmount->fillAmount(), 1.0f);
    EXPECT_FALSE(run.bar()._Loop);
    EXPECT_FALSE(mini->grayed());
    EXPECT_TRUE(super->visible());
    // The tools tutorial is still due: the window points at the button.
    EXPECT_EQ(run.wnd()->GetController("guide")->selectedIndex(), 2);
    EXPECT_EQ(run.Sounds("骰子-小金猪末使用提示"), 1u);
    run.Shot("tools-bar-full.png");

    // A tap opens the tool window and clears the hint.
    run.Tap(super);
    EXPECT_EQ(run.probe->Count(MsgID::OpenDiceTool), 1u);
    EXPECT_EQ(run.wnd()->GetController("guide")->selectedIndex(), 0);
}

// A game start shows the bar as it stands, without animating.
TEST_F(DiceToolsTest, ResetShowsTheCountAsItStands) {
    ToolRun run(data);
    run.game()._Data._CollectScore = 130;
    run.bar().Reset();
    EXPECT_FLOAT_EQ(run.bar()._CollectScore, 100);
    EXPECT_TRUE(run.wnd()->GetChild("_Super")->visible());
    EXPECT_FALSE(run.bar()._MinSuper->visible());
    EXPECT_EQ(run.wnd()->GetChild("_Super")->text(), "100/100");
    EXPECT_FLOAT_EQ(run.bar()._FillAmount->fillAmount(), 1.0f);

    // A tool taken empties the model's count: the fill falls back to 0.
    run.game()._Data._CollectScore = 0;
    Msg::Send(MsgID::DiceRefreshScore);
    run.Step(2000);
    EXPECT_FALSE(run.wnd()->GetChild("_Super")->visible());
    EXPECT_TRUE(run.bar()._MinSuper->visible());
    EXPECT_FLOAT_EQ(run.bar()._FillAmount->fillAmount(), 0.0f);
    EXPECT_EQ(run.bar()._BackCol->selectedIndex(), 0);
}

// The very first tool is free and uses up no free use; it records the
// tutorial as done, and 0.5 s after the window has gone the row bomb is the
// current piece.
TEST_F(DiceToolsTest, FirstToolIsFreeAndBecomesTheCurrentPiece) {
    ToolRun run(data);
    run.OpenTools();
    ASSERT_TRUE(run.ToolWnd());
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(run.Item(i)->GetController("_Free")->selectedIndex(), 0) << i;
        EXPECT_TRUE(run.Item(i)->enabled()) << i;
    }
    run.Shot("tools-window.png");
    const size_t sounds = run.Sounds("结算宝箱星星");
    run.Tap(run.Item(2));
    EXPECT_EQ(run.game()._Data._CollectScore, 0);
    EXPECT_EQ(run.game()._Data._FreeRocket, 100);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_GuideTools", 0), 1);
    EXPECT_EQ(run.ads->videosShown, 0);
    run.Step(1200);
    EXPECT_EQ(run.probe->Of(MsgID::SelectedDiceTool), std::vector<std::string>{"2"});
    EXPECT_FALSE(run.ToolWnd());
    const auto& piece = run.game()._Current(false);
    EXPECT_TRUE(piece.single);
    EXPECT_EQ(piece.a, 102);
    EXPECT_EQ(run.Sounds("结算宝箱星星"), sounds + 1);
    // The bar empties and the tool button gives way to the bar's icon.
    EXPECT_FALSE(run.wnd()->GetChild("_Super")->visible());
}

// After the first tool: free uses are spent one by one; once none is left
// every item shows its video state and a tool costs a watched video.
TEST_F(DiceToolsTest, FreeUsesThenVideos) {
    struct Case { int32_t free; bool watched; int32_t videos; bool taken; int32_t freeAfter; };
    for (const Case c : {Case{5, true, 0, true, 4}, Case{1, true, 0, true, 0}, Case{0, false, 1, false, 0},
                         Case{0, true, 1, true, 0}}) {
        SCOPED_TRACE(c.free * 10 + c.watched);
        fs::remove_all(data);
        ToolRun run(data);
        PlayerPrefsMgr::SetInt("_GuideTools", 1);
        run.game()._Data._FreeRocket = c.free;
        run.ads->watched = c.watched;
        run.OpenTools();
        ASSERT_TRUE(run.ToolWnd());
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_EQ(run.Item(i)->GetController("_Free")->selectedIndex(), c.free <= 0 ? 1 : 0);
        run.Tap(run.Item(3));
        run.Step(1200);
        EXPECT_EQ(run.ads->videosShown, c.videos);
        EXPECT_EQ(run.game()._Data._FreeRocket, c.freeAfter);
        EXPECT_EQ(run.game()._Data._CollectScore, c.taken ? 0 : 100);
        EXPECT_EQ(run.probe->Count(MsgID::SelectedDiceTool), c.taken ? 1u : 0u);
        EXPECT_EQ(run.ToolWnd() != nullptr, !c.taken);
        if (c.taken) EXPECT_EQ(run.game()._Current(false).a, 103);
    }
}

// Closing takes no tool and keeps the bar full; with the tutorial done a bar
// below 100 leaves the items disabled.
TEST_F(DiceToolsTest, CloseTakesNothingAndItemsNeedAFullBar) {
    ToolRun run(data);
    PlayerPrefsMgr::SetInt("_GuideTools", 1);
    run.OpenTools();
    ASSERT_TRUE(run.ToolWnd());
    EXPECT_EQ(run.tools->_Wnd->_Wnd()->GetChild("_TipsLabel")->text(), "Pick any tool");
    run.Tap(run.tools->_Wnd->_CloseBtn);
    run.Step(600);
    EXPECT_FALSE(run.ToolWnd());
    EXPECT_EQ(run.tools->_Wnd->_SelectedIndex, 0);
    EXPECT_EQ(run.game()._Data._CollectScore, 100);
    EXPECT_EQ(run.probe->Count(MsgID::SelectedDiceTool), 0u);

    run.game()._Data._CollectScore = 40;
    Msg::Send(MsgID::OpenDiceTool);
    run.Step(600);
    ASSERT_TRUE(run.ToolWnd());
    for (int32_t i = 1; i <= 3; ++i) EXPECT_FALSE(run.Item(i)->enabled()) << i;
}

// A row or column bomb fires its rocket 0.5 s after it lands and takes
// itself off; 1 s later its whole line goes. Nothing scores or fills the bar,
// the board is saved, and input stays held until the line is gone.
TEST_F(DiceToolsTest, RowAndColumnBombsClearTheirLineAfterTheRocket) {
    struct Case { int32_t tool; int32_t key; bool row; };
    for (const Case c : {Case{2, 302, true}, Case{3, 103, false}}) {
        SCOPED_TRACE(c.tool);
        fs::remove_all(data);
        ToolRun run(data);
        run.FillBoard(c.key);
        const int32_t score = run.game()._Data._Score();
        run.DropTool(c.tool, c.key);
        EXPECT_EQ(run.game()._Board.TryGetValue(c.key)->_ID, c.tool == 2 ? 102 : 103);
        run.Step(560);
        EXPECT_FALSE(run.game()._Board.TryGetValue(c.key));
        EXPECT_FALSE(Dice::DiceDataMgr::ContainsKey(c.key));
        EXPECT_EQ(run.game()._Board.Dice().size(), 24u);
        EXPECT_FALSE(Dice::GlobalData::_CanTouch());
        run.Step(200);
        run.Shot(c.row ? "tools-row-rocket.png" : "tools-col-rocket.png");
        run.Step(900);
        EXPECT_EQ(run.game()._Board.Dice().size(), 20u);
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t k = c.row ? i * 100 + c.key % 100 : (c.key / 100) * 100 + i;
            EXPECT_FALSE(run.game()._Board.TryGetValue(k)) << k;
            EXPECT_FALSE(Dice::DiceDataMgr::ContainsKey(k)) << k;
        }
        EXPECT_EQ(run.game()._Data._Score(), score);
        EXPECT_EQ(run.game()._Data._CollectScore, 0);
        EXPECT_EQ(run.probe->Count(MsgID::DiceRefreshSuper), 5u);
        EXPECT_EQ(Dice::DiceStore::LoadBoard(), *run.game().Save(false));
        EXPECT_EQ(run.Sounds("骰子-火箭炸"), 1u);
        // The turn ends on the cleared board: play goes on.
        EXPECT_EQ(run.probe->Count(MsgID::OpenMergeWnd), 1u);
        EXPECT_TRUE(Dice::GlobalData::_CanTouch());
        run.Step(3000);
    }
}

// The cross bomb clears its cell and the four next to it at once (fewer at
// the edge); a bomb's value off the board clears nothing and ends the turn.
TEST_F(DiceToolsTest, CrossBombClearsItsCellAndNeighbours) {
    struct Case { int32_t key; size_t left; };
    for (const Case c : {Case{202, 20u}, Case{0, 22u}, Case{400, 22u}, Case{204, 21u}}) {
        SCOPED_TRACE(c.key);
        fs::remove_all(data);
        ToolRun run(data);
        run.FillBoard(-1);
        run.game()._Board.RemoveKey(c.key);
        Dice::GameCenter::Insert(c.key, 101, Dice::SUPER_DICE::NONE, true);
        run.Step(560);
        EXPECT_EQ(run.game()._Board.Dice().size(), c.left);
        EXPECT_FALSE(run.game()._Board.TryGetValue(c.key));
        EXPECT_EQ(run.game()._Data._CollectScore, 0);
        EXPECT_EQ(run.probe->Count(MsgID::OpenMergeWnd), 1u);
    }
    ToolRun run(data);
    bool done = false;
    Dice::DiceTools::BoomX(777, [&] { done = true; });
    EXPECT_TRUE(done);
}
