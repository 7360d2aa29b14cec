/*
 * Runs the drop-merge steps, box views, board cells and the step group on a headless engine whose
 * time is moved by hand. A typical test makes box views, hands one to a pooled step with SetUI,
 * then alternates Execute(16) with StepMs(16), so that step logic and engine animation advance
 * together. Results are read from the views, from recorded messages and from captured log lines.
 * Pools, the colour table and the bank position are shared by the whole process, so tests reset
 * what they have used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/effects/EffectsSetup.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/BigData.h"
#include "framework/util/BoxNumManager.h"
#include "games/dormant/BlockUnitZFX.h"
#include "games/dormant/BomEffect.h"
#include "games/dormant/BoxColorManager.h"
#include "games/dormant/DropBox.h"
#include "games/dormant/DropBoxUI.h"
#include "games/dormant/DropMixStep.h"
#include "games/dormant/DropStep.h"
#include "games/dormant/LaunchStepGroup.h"
#include "games/dormant/PigLogic.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

// Collects log messages while it is in scope. The callback keeps this object's address, so a Logs
// has to stay where it was built; the destructor unhooks it before the lines go.
struct Logs {
    Logs() {
        id = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel) { lines.push_back(m); });
    }
    ~Logs() { engine::Log::RemoveCallback(id); }
    bool Has(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    int id;
};

// Boxes on a board component, with the sounds, vibrations and coin reports
// written down.
class DropMerge : public ::testing::Test {
protected:
    // The engine host comes first because the GUI root and the particle world attach to it, and
    // the bus exists before the UI managers and the probe are set up. The fixed seed makes runs
    // repeatable, and the process number in the data folder keeps parallel runs apart.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.assetsDir = PP_ASSETS_DIR;
        cfg.dataDir = (fs::temp_directory_path() / ("pp-drop-" + std::to_string(::getpid()))).string();
        cfg.seed = 4;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        AppParam::SetScreen(720, 1280, 0);
        guiRoot = gui::GRoot::Attach(host->engine());
        engine::ParticleWorld::Install(host->engine());
        bus = std::make_unique<MessageCenter>();
        uiRoot = std::make_unique<UIRoot>();
        uiRoot->InitMgr();
        EffectsSetup::Install();
        gui::UIPackage::AddPackage("UI/Game");
        gui::UIPackage::AddPackage("UI/Pkg2048_2");
        // The colour table lives in a singleton that outlasts a test; unloading it makes the next
        // lookup read the rows of this host's assets folder.
        BoxColorManager::instance().Unload();
        probe = std::make_unique<BusProbe>(
            std::initializer_list<MsgID>{MsgID::PlayClipSound, MsgID::SetVibrator, MsgID::DropPigUpdate});
        board = std::make_shared<gui::GComponent>();
        board->SetSize(720, 1280);
        guiRoot->AddChild(board);
        PigLogic::_PigPos.reset();
    }
    // Undoes SetUp backwards. The 2000 ms step has to run first, while there is still an engine to
    // play running effects to their end.
    void TearDown() override {
        host->StepMs(2000);  // every effect back in its pool
        PigLogic::_PigPos.reset();
        probe.reset();
        uiRoot.reset();
        bus.reset();
        gui::UIPackage::RemoveAllPackages();
        guiRoot.reset();
        host.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    // Wraps a real DropBox component in a view. The caller owns the view, while the component is a
    // child of the board.
    std::unique_ptr<DropBoxUI> Box(int64_t value, int col, int row, int coins = 0) {
        auto obj = gui::UIPackage::CreateObject("Pkg2048_2", "DropBox");
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(obj && obj->asButton());
        board->AddChild(obj);
        auto v = std::make_unique<DropBoxUI>(obj->asButton());
        v->SwitchPos(DropBox::GetPxX(col));
        v->DropY(DropBox::GetPxY(row));
        v->text(BigData(value)._BoxNum());
        v->icon->SetColor(BoxColorManager::GetColor(BigData(value)));
        v->_CoinNum(coins);
        return v;
    }
    size_t Sounds(const std::string& clip) const {
        size_t n = 0;
        for (auto& s : probe->Of(MsgID::PlayClipSound)) n += s == clip;
        return n;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::shared_ptr<gui::GRoot> guiRoot;
    std::unique_ptr<MessageCenter> bus;
    std::unique_ptr<UIRoot> uiRoot;
    std::unique_ptr<BusProbe> probe;
    std::shared_ptr<gui::GComponent> board;
};

TEST_F(DropMerge, GridGeometryAndBoxColours) {
    EXPECT_EQ(DropBox::GetPxX(0), 5);
    EXPECT_EQ(DropBox::GetPxY(3), 346);
    EXPECT_EQ(DropBox::GetPxX(5), 565);
    const auto rows = BoxColorManager::GetDatas();
    ASSERT_GE(rows.size(), 13u);
    auto rowColour = [&](int32_t key) {
        gui::Color c;
        EXPECT_TRUE(gui::Color::Parse(rows[static_cast<size_t>(key)]._Value, c));
        return c;
    };
    // The row is the bit length of the value: 4 is binary 100, so row 3, and 2048 has 12 bits, so
    // row 12. Zero has no bits and shares row 1 with the value 1.
    struct Case { int64_t value; int32_t row; };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{4, 3}, Case{2048, 12}})
        EXPECT_EQ(BoxColorManager::GetColor(BigData(c.value)), rowColour(c.row)) << c.value;
    // Past the last row the colours come round again.
    const int64_t wrap = int64_t{1} << (rows.size() + 1);  // bit length rows + 2
    // With 13 rows the value is 1 shifted by 14, which is 15 bits long, and 15 mod 13 leaves row
    // 2.
    EXPECT_EQ(BoxColorManager::GetColor(BigData(wrap)), rowColour(2));
}

TEST_F(DropMerge, WithoutColourRowsBoxesTakeTheDefaultColour) {
    engine::EngineConfig cfg;
    cfg.assetsDir = (fs::temp_directory_path() / "pp-no-tables").string();
    fs::create_directories(cfg.assetsDir);
    cfg.dataDir = cfg.assetsDir + "/data";
    Logs logs;
    {
        // The table is read from a resources folder without it.
        BoxColorManager::instance().Unload();
        // The second host points the resource lookup at the folder without tables; the colour
        // lookup then finds no rows, logs the table's name and falls back. The inner scope ends
        // this host before its folder is deleted.
        auto bare = std::make_unique<engine::HeadlessHost>(cfg);
        EXPECT_EQ(BoxColorManager::GetColor(BigData(8)), BoxColorManager::DefaultColor());
        EXPECT_TRUE(logs.Has("BoxColor"));
    }
    // Drops the empty result, so that a later lookup reads a table again instead of keeping the
    // default colour.
    BoxColorManager::instance().Unload();
    fs::remove_all(cfg.assetsDir);
}

// Start speed 0 at 16 ms ticks: the first call only starts the fall, the
// next three move it 16, 32 and 48 pixels; it lands exactly on its row.
TEST_F(DropMerge, DropFallsFasterAtEachCallAndLandsOnItsRow) {
    auto view = Box(8, 0, 0);
    DropBox box;
    box._TileX = 2;
    DropStep* step = DropStep::Get(box, 2, 3, 0, false);
    ASSERT_TRUE(step);
    step->SetUI(view.get());
    EXPECT_EQ(step->Execute(16), StepStatus::UPDATE);
    EXPECT_EQ(view->_Box->x(), DropBox::GetPxX(2));
    EXPECT_EQ(step->_PxY, 0);
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i) {
        step->Execute(16);
        ys.push_back(view->_Box->y());
    }
    EXPECT_EQ(ys, (std::vector<float>{16, 48, 96}));
    // The cap keeps a step that never ends from hanging the run. At the pace seen so far y goes on
    // to 160, 240 and 336 and would then reach 448, so the exact 346 shows that the last move is
    // cut to the row.
    int calls = 3;
    while (step->Execute(16) != StepStatus::END && calls < 100) ++calls;
    EXPECT_EQ(view->_Box->y(), 346);
    EXPECT_EQ(step->_PxY, 346);
    EXPECT_EQ(step->Execute(16), StepStatus::END);
    EXPECT_EQ(view->_ShowCtrl->selectedIndex(), 0);
    EXPECT_TRUE(PoolsMgr::Inst()->FindPool(PoolType::DropPop));  // the landing pop played
    PoolsMgr::Reset(step);
    EXPECT_EQ(step->_UI, nullptr);
}

TEST_F(DropMerge, ControlledDropBouncesOnceAndEndsWithTheBounce) {
    auto view = Box(16, 1, 0);
    DropBox box;
    DropStep* step = DropStep::Get(box, 1, 2, 0, true);
    step->SetUI(view.get());
    EXPECT_EQ(view->_ShowCtrl->selectedIndex(), 1);
    EXPECT_EQ(view->color->color(), view->icon->color());
    StepStatus s = StepStatus::BEGIN;
    int frames = 0;
    // The game loop keeps calling through the bounce.
    while ((s = step->Execute(16)) != StepStatus::END && frames < 200) {
        host->StepMs(16);
        ++frames;
    }
    ASSERT_EQ(s, StepStatus::END);
    // Execute runs on each frame of the bounce, yet the landing sound must be sent once.
    EXPECT_EQ(Sounds("2048-发射（未合成）"), 1u);
    EXPECT_GT(frames, 10);  // the bounce takes a quarter of a second
    EXPECT_FLOAT_EQ(view->_Box->y(), DropBox::GetPxY(2));
    EXPECT_EQ(view->_ShowCtrl->selectedIndex(), 0);
    PoolsMgr::Reset(step);
}

TEST_F(DropMerge, MergeEndsWithTheNewValueAndItsColour) {
    auto stay = Box(1024, 2, 5, 2);
    auto merged = Box(1024, 3, 5, 4);
    DropMixStep* step = DropMixStep::Get(2, 5, DropMixDir::RIGHT, BigData(1024), BigData(2048));
    step->SetUI(stay.get());
    Logs logs;
    // The first Execute already tries to collect the coins of the staying box. With no bank
    // position it logs and leaves the count, so no coin is lost.
    EXPECT_EQ(step->Execute(16), StepStatus::UPDATE);
    // The bank has no place yet: the coins wait on the box.
    EXPECT_EQ(stay->_CoinNum(), 2);
    EXPECT_TRUE(logs.Has("piggy bank"));
    PigLogic::_PigPos = Vector2(360, 60);
    stay->CollectCoin();
    EXPECT_EQ(stay->_CoinNum(), 0);
    EXPECT_EQ(stay->_IsCoin->selectedIndex(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(step->Execute(16), StepStatus::UPDATE);  // nothing until Mix

    // Mix starts the merge: the incoming box changes its show and mix pages and gives up its
    // coins, and the staying box has no title until the end, when it gets the new one.
    step->Mix(merged.get());
    EXPECT_EQ(merged->_ShowCtrl->selectedIndex(), 2);
    EXPECT_EQ(merged->_MixCtrl->selectedIndex(), 1);
    EXPECT_EQ(merged->_CoinNum(), 0);
    EXPECT_EQ(stay->_Box->title(), "");
    auto mergedBox = merged->_Box;
    int frames = 0;
    while (step->Execute(16) != StepStatus::END && frames < 100) {
        host->StepMs(16);
        ++frames;
        // For a look at the merge: PP_DORMANT_SHOTS=<folder>.
        if (const char* shots = std::getenv("PP_DORMANT_SHOTS"); shots && frames % 4 == 0)
            host->Screenshot(std::string(shots) + "/merge" + std::to_string(frames) + ".png");
    }
    EXPECT_EQ(step->_Status, StepStatus::END);
    EXPECT_EQ(stay->_Box->title(), BigData(2048)._BoxNum());
    EXPECT_EQ(stay->icon->color(), BoxColorManager::GetColor(BigData(2048)));
    EXPECT_TRUE(mergedBox->isDisposed());
    EXPECT_EQ(probe->Of(MsgID::SetVibrator).size(), 1u);
    // The flights outlast the merge, so time has to run on before the bank reports are read. Their
    // arrival order is not checked, hence the sort.
    host->StepMs(1500);  // both coin flights reach the bank
    auto pig = probe->Of(MsgID::DropPigUpdate);
    std::sort(pig.begin(), pig.end());
    EXPECT_EQ(pig, (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(Sounds("2048-消除有金币的方块"), 2u);
    EXPECT_NE(step->ToString().find("_X=2,_Y=5,_Dir=2,_StartScore=1024,_EndScore=2048"), std::string::npos);
    PoolsMgr::Reset(step);
    EXPECT_EQ(step->_Status, StepStatus::BEGIN);
}

TEST_F(DropMerge, ViewsWithoutTheirComponentDoNothing) {
    Logs logs;
    // A view with no component must take each call quietly: the callbacks fail the test if they
    // run, and the coin count is still kept as a plain number.
    DropBoxUI empty;
    empty._CoinNum(3);
    empty.CollectCoin();
    empty.Mixing([] { FAIL(); }, "4");
    empty.DropOver(10, [] { FAIL(); }, 0.1f, 0);
    empty.Dispose(true);
    EXPECT_EQ(empty._CoinNum(), 3);
    // A merge onto a box without its view still ends, so the move goes on.
    DropMixStep* step = DropMixStep::Get(0, 0, DropMixDir::LEFT, BigData(2), BigData(4));
    step->SetUI(&empty);
    step->Execute(16);
    step->Mix(nullptr);
    EXPECT_EQ(step->_Status, StepStatus::END);
    PoolsMgr::Reset(step);
    // A box without coins ignores the call.
    auto plain = Box(2, 0, 0);
    plain->CollectCoin();
    EXPECT_TRUE(probe->Of(MsgID::DropPigUpdate).empty());
    BomEffect::BomDestroy(nullptr);
    EXPECT_TRUE(logs.Has("没找到!!!"));
}

TEST_F(DropMerge, BurstShakesThenDisposesTheBox) {
    auto v = Box(64, 2, 2);
    // The view gives up its pointer inside Dispose, so the test keeps its own to watch the
    // component.
    auto btn = v->_Box;
    v->Dispose(true);
    EXPECT_EQ(v->_Box, nullptr);
    EXPECT_EQ(btn->GetController("BomMask")->selectedIndex(), 1);
    // Disposal has to fall between 1000 and 1600 ms: earlier would cut the shake short, later
    // would leave a burst box on the board.
    host->StepMs(1000);
    EXPECT_FALSE(btn->isDisposed());
    host->StepMs(600);
    EXPECT_TRUE(btn->isDisposed());
    EXPECT_TRUE(PoolsMgr::Inst()->FindPool(PoolType::ColorBox));
}

// A group of steps the way a game loop runs it: every tick each step runs,
// ended ones are queued for removal and taken out after the walk; the group
// ends when its last step does.
TEST_F(DropMerge, StepGroupEndsWhenAllItsStepsEnd) {
    auto a = Box(2, 0, 0), b = Box(4, 1, 0), stay = Box(8, 2, 4), merged = Box(8, 3, 4);
    DropBox boxA, boxB;
    DropStep* fall = DropStep::Get(boxA, 0, 2, 0, false);
    fall->SetUI(a.get());
    DropStep* ctrl = DropStep::Get(boxB, 1, 6, 0, true);
    ctrl->SetUI(b.get());
    DropMixStep* mix = DropMixStep::Get(2, 4, DropMixDir::RIGHT, BigData(8), BigData(16));
    mix->SetUI(stay.get());
    LaunchStepGroup* group = LaunchStepGroup::Get();
    ASSERT_TRUE(group);
    group->Add(fall);
    group->Add(ctrl);
    group->Add(mix);
    group->LockStep();
    std::vector<ILaunchStep*> endedOrder;
    int ticks = 0;
    // The order within a tick matters: walk the steps, apply the removals, start the merge, close
    // the group if it is empty, then advance the engine.
    while (group->_Status != LaunchStatus::End && ticks < 300) {
        const int32_t before = group->_Count();
        for (int32_t i = 0; i < group->_Count(); ++i) {
            ILaunchStep* s = (*group)[static_cast<size_t>(i)];
            if (s->Execute(16) == StepStatus::END) {
                // Only queued here, so index i stays right for the steps after it. Erasing at once
                // would shift the next step into slot i, and the walk would skip it for this tick.
                group->Remove(s);
                endedOrder.push_back(s);
            }
        }
        EXPECT_EQ(group->_Count(), before);  // nothing leaves during the walk
        group->TrueRemove();
        if (ticks == 3) mix->Mix(merged.get());
        if (group->_Count() == 0) group->UnLockStep();
        else EXPECT_EQ(group->_Status, LaunchStatus::Update);
        host->StepMs(16);
        ++ticks;
    }
    EXPECT_EQ(group->_Status, LaunchStatus::End);
    EXPECT_EQ(endedOrder.size(), 3u);
    EXPECT_EQ(endedOrder.front(), fall);  // the short fall lands first
    EXPECT_EQ(stay->_Box->title(), BigData(16)._BoxNum());
    // The group holds plain pointers only, so the steps go back to their pools one by one, before
    // the group does.
    for (IPool* p : std::initializer_list<IPool*>{fall, ctrl, mix}) PoolsMgr::Reset(p);
    PoolsMgr::Reset(group);
    EXPECT_EQ(group->_Status, LaunchStatus::Begin);
    EXPECT_EQ(group->_Count(), 0);
}

TEST_F(DropMerge, BoardCellsScaleColourAndCopy) {
    auto root = std::make_shared<gui::GComponent>();
    root->SetXY(40, 100);
    board->AddChild(root);
    BlockUnitZFX* cell = BlockUnitZFX::Get();
    ASSERT_TRUE(cell && cell->_Com);
    cell->SetValue(root, 7, 60, 0);
    cell->SetXY(120, 60);
    cell->SetColor(4);
    cell->SetStar();
    EXPECT_FLOAT_EQ(cell->_Child->scaleX(), 2);
    EXPECT_EQ(cell->_Com->width(), 60);
    EXPECT_EQ(cell->GetColor(), 4);
    EXPECT_EQ(cell->_Com->parent(), root);
    // The copy goes to another parent but must stay in place on screen: 40 + 120 and 100 + 60 both
    // give 160. It keeps the number 7 but takes colour 19, not 4.
    BlockUnitZFX* copy = cell->Clone(board);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->_Num, 7);
    EXPECT_EQ(copy->GetColor(), 19);
    EXPECT_EQ(copy->_Com->x(), 160);
    EXPECT_EQ(copy->_Com->y(), 160);
    EXPECT_EQ(board->GetChildIndex(copy->_Com), 1);
    PoolsMgr::Reset(cell);
    EXPECT_FALSE(cell->_Com->parent());
    EXPECT_EQ(cell->_star->selectedIndex(), 0);
    PoolsMgr::Reset(copy);
}

}  // namespace

#include "gui/PackageChecker.h"

namespace {
// What the dormant modes' code looks up is in their components.
TEST(DormantPackages, ComponentsHoldWhatTheCodeLooksUp) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.assetsDir = PP_ASSETS_DIR;
    cfg.dataDir = (fs::temp_directory_path() / ("pp-dormant-pkg-" + std::to_string(::getpid()))).string();
    engine::HeadlessHost host(cfg);
    auto root = gui::GRoot::Attach(host.engine());
    // A dot steps into a child and a colon names a controller on it: TipsBtn.desc is the desc
    // child of TipsBtn, TipsBtn:model its model controller. GameBtmWnd skips a child it cannot
    // find, so a renamed one would quietly lose its function; this list has to follow the lookups
    // in the code.
    const std::vector<gui::ComponentExpectation> wanted = {
        {"Game", "GameBtmWnd", {"title", "menuBtn", "RePlayBtn", "TipsBtn", "TipsBtn.desc", "LookAdsBtn", "_MaxScoreLab", "CoinBtn.icon"},
         {"language", "TipsBtn:model"}, {}},
        {"Game", "unitBlock", {"root"}, {"root:star", "root:colors", "root:shadow"}, {}},
        {"Pkg2048_2", "DropBox", {"mixColor", "icon", "color", "_CoinImg", "title"}, {"show", "mix", "coin", "BomMask"},
         {"DropLight", "ShowBox"}},
        {"Pkg2048_2", "zjm_jinbi", {}, {}, {}},
    };
    std::vector<std::string> problems;
    for (const auto& e : wanted)
        for (const std::string& p : gui::PackageChecker::CheckExpectation(e)) problems.push_back(p);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    gui::UIPackage::RemoveAllPackages();
    engine::Log::SetConsoleEnabled(true);
}
}  // namespace
