#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/game/GameCtrl.h"
#include "framework/lang/LgeMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/BigData.h"
#include "games/dormant/BoxColorManager.h"
#include "games/dormant/DropBox.h"
#include "games/dormant/DropBoxUI.h"
#include "games/dormant/GameBtmWnd.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GLoader.h"
#include "gui/GTextField.h"
#include "gui/UIPackage.h"

namespace fs = std::filesystem;

namespace {

// The game view the bar passes its tip and close to.
struct FakeView : UI {
    int tips = 0, closes = 0;
    void OnTip() override { ++tips; }
    void Close() override { ++closes; }
};

std::string TipText() {
    auto* w = GameBtmWnd::Existing();
    return w && w->_TipsBtn ? w->_TipsBtn->title() : std::string("(none)");
}

}  // namespace

// The level-pack bottom bar inside the running game: its buttons, its tip
// count, coins and language, the kind-3 pause and its restart, and the close
// through the level controller.
TEST(Dormant, BottomBarDrivesPauseReplayTipsAndCoins) {
    auto run = app::AppDriver::Fresh(5);
    auto& d = *run;
    d.StepMs(3000);
    ASSERT_TRUE(d.Find("MainWnd"));
    GameBtmWnd* w = GameBtmWnd::Instance();
    ASSERT_TRUE(w->_IsShow());
    EXPECT_EQ(GameBtmWnd::Instance(), w);
    FakeView view;
    w->_UI = &view;

    EXPECT_EQ(w->_CoinBtn->title(), std::to_string(Msg::GetCoins()));
    EXPECT_EQ(w->_CoinBtn->renderLayer(), AppParam::_CoinTopLayer);
    EXPECT_EQ(TipText(), "x3");
    EXPECT_EQ(w->_TipsBtnCtrl->selectedIndex(), 0);
    Msg::InComeCoins(40, "test");
    EXPECT_EQ(w->_CoinBtn->title(), std::to_string(Msg::GetCoins()));

    // The tips are used up: the button shows the price within half a second.
    AppParam::_UseTip = 0;
    d.StepMs(520);
    EXPECT_EQ(TipText(), "x75");
    EXPECT_EQ(w->_TipsBtnCtrl->selectedIndex(), 1);
    AppParam::_UseTip = 3;

    ASSERT_TRUE(d.TapPath("GameBtmWnd/TipsBtn"));
    d.StepMs(100);
    EXPECT_EQ(view.tips, 1);

    // The language follows a change.
    auto desc = w->_TipsBtn->GetChild("desc");
    const std::string before = desc->text();
    EXPECT_FALSE(before.empty());
    LgeMgr::SetLanguage("German");
    EXPECT_EQ(desc->text(), "Tipp");
    LgeMgr::SetLanguage("English");

    // Replay with the default controller: no level to set, nothing breaks.
    ASSERT_TRUE(d.TapPath("GameBtmWnd/RePlayBtn"));
    d.StepMs(200);
    EXPECT_TRUE(w->_IsShow());

    // Pause kind 3, then its restart, which also goes to the controller.
    ASSERT_TRUE(d.TapPath("GameBtmWnd/menuBtn"));
    d.StepMs(700);
    auto pause = d.Find("1010PauseWnd");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->visible());
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_RestartBtn"));
    d.StepMs(2000);
    EXPECT_FALSE(d.Find("1010PauseWnd") && d.Find("1010PauseWnd")->visible());
    EXPECT_TRUE(GameBtmWnd::Existing() && GameBtmWnd::Existing()->_IsShow());

    // The controller's close takes the bar (and its game view) away.
    GameCtrl::inst()->Close();
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(GameBtmWnd::Existing(), nullptr);
    d.StepMs(100);
    for (IUI* ui : UIRoot::inst->_Data) EXPECT_NE(ui->_WndName(), "GameBtmWnd");
}

// A picture of the bar over a board of drop-merge boxes: plain numbers, a
// box with coins, one falling under control and one merging.
TEST(Dormant, BottomBarAndBoxesScreenshot) {
    auto run = app::AppDriver::Fresh(5);
    auto& d = *run;
    d.StepMs(3000);
    gui::UIPackage::AddPackage("UI/Pkg2048_2");
    auto board = std::make_shared<gui::GComponent>();
    board->SetSize(720, 1280);
    UIRoot::inst->_UIRoot->AddChild(board);
    // The game view's place: the app background and a soft board well.
    if (auto main = d.Find("MainWnd")) main->SetVisible(false);
    auto bg = std::make_shared<gui::GLoader>();
    bg->SetSize(720, 1280);
    bg->SetFill(gui::LoaderFillType::ScaleFree);
    bg->SetURL("ui://common/bg");
    board->AddChild(bg);
    auto well = std::make_shared<gui::GGraph>();
    well->SetSize(682, 794);
    well->SetXY(19, 144);
    well->SetShape(gui::ShapeType::Rect);
    well->SetFillColor(gui::Color{0x12, 0x0C, 0x33, 0x55});
    board->AddChild(well);
    std::vector<DropBoxUI> boxes;
    struct Box {
        int col, row;
        int64_t value;
        int page;
        int coins;
    };
    const Box layout[] = {{0, 6, 2, 0, 0},   {1, 6, 4, 0, 0},    {2, 6, 8, 0, 3},     {3, 6, 16, 0, 0},
                          {4, 6, 32, 0, 0},  {5, 6, 64, 0, 0},   {0, 5, 128, 0, 0},   {1, 5, 256, 0, 0},
                          {2, 5, 512, 2, 0}, {3, 5, 1024, 0, 0}, {4, 5, 2048, 0, 12}, {5, 5, 4096, 0, 0},
                          {2, 1, 16, 1, 0},  {0, 4, 8192, 0, 0}, {5, 4, 65536, 0, 0}};
    for (const Box& b : layout) {
        auto obj = gui::UIPackage::CreateObject("Pkg2048_2", "DropBox");
        ASSERT_TRUE(obj && obj->asButton());
        board->AddChild(obj);
        DropBoxUI v(obj->asButton());
        v.SwitchPos(24 + DropBox::GetPxX(b.col));
        v.DropY(140 + DropBox::GetPxY(b.row));
        const BigData value(b.value);
        v.text(value._BoxNum());
        v.icon->SetColor(BoxColorManager::GetColor(value));
        v._CoinNum(b.coins);
        v._ShowCtrl->SetSelectedIndex(b.page);
        if (b.page == 1) v.color->SetColor(v.icon->color());
        if (b.page == 2) {
            v._MixCtrl->SetSelectedIndex(0);
            v.mixColor->SetColor(v.icon->color());
            v.mixColor->SetSize(102, 70);
        }
        boxes.push_back(v);
    }
    GameBtmWnd* w = GameBtmWnd::Instance();
    w->SetTitle("Forest-3");
    d.StepMs(200);
    const fs::path shots = fs::path(PP_BINARY_DIR) / "dormant_shots";
    fs::create_directories(shots);
    EXPECT_TRUE(d.Screenshot((shots / "bar_and_boxes.png").string()));
    EXPECT_EQ(d.Text("GameBtmWnd/title"), "Forest-3");
    w->Close();
    board->Dispose();
    d.StepMs(50);
}
