#include <gtest/gtest.h>

#include "app/BlocksTestRun.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/Guide.h"
#include "games/blocks/ToolsPanel.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGuideBoards.h"
#include "framework/ui/UIRoot.h"
#include "gui/GComponent.h"

using namespace blocks_test;

namespace {

constexpr float kSlot1X = 262;

// Drags the piece of slot 1 so that its anchor lands on cell (x, y), and lets go.
void PlaceSlot1(BlocksRun& run, int x, int y) {
    ElsGroupUI* v = Els1010::_Inst->_Wnd->GetGroup(1);
    ASSERT_TRUE(v);
    const float fx = 20.0f + 68.0f * static_cast<float>(x) - v->_BigOffSetData.x;
    const float fy = 213.0f + 68.0f * static_cast<float>(y) + 220.0f - v->_BigOffSetData.y;
    run.DragTo(kSlot1X, kSlotY, fx, fy);
    run.Release(fx, fy);
    run.d->StepMs(1500);
}

std::array<int32_t, 3> TrayShapes() {
    std::array<int32_t, 3> t{-1, -1, -1};
    for (int s = 0; s < 3; ++s)
        if (ElsGroupBase* p = Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)]) t[static_cast<size_t>(s)] = p->_PoolType();
    return t;
}

}  // namespace

// The first block game runs the tutorial: three prepared boards cleared by
// the middle piece (2, 3 and 6 lines), the storage box on a real deal, then
// the normal game, keeping the tutorial's score. It is offered only once.
TEST(BlocksGuide, TheFirstGameWalksThroughTheThreeBoardsAndTheStorageBox) {
    BlocksRun run({{"ElsGuide", 0}});
    run.Open();
    ASSERT_TRUE(Els1010::_Guide);
    EXPECT_TRUE(Els1010::_Guide->_OnGuide);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGuide", 0), 1);

    struct Step {
        std::array<int32_t, 3> tray;
        ElsPos anchor;
        int32_t score;
    };
    const Step steps[] = {
        {ElsGuideBoards::Tray1, {4, 4}, 340},
        {ElsGuideBoards::Tray2, {4, 6}, 990},
        {ElsGuideBoards::Tray3, {4, 4}, 3180},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(TrayShapes(), s.tray);
        EXPECT_TRUE(Els1010::_Inst->_Wnd->isGuide);
        EXPECT_EQ(Els1010::_Inst->_Board.At(0, 0)._Status, ElsStatus::NOUSE);
        PlaceSlot1(run, s.anchor.x, s.anchor.y);
        EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), s.score);
        // The pause before the next board takes no touches, then gives them back.
        EXPECT_FALSE(UIRoot::inst->_UIRoot->touchable());
        run.d->StepMs(2200);
        EXPECT_TRUE(UIRoot::inst->_UIRoot->touchable());
    }
    // The storage step: an empty board, a dealt tray, the box being shown.
    EXPECT_FALSE(Els1010::_Inst->_Wnd->isGuide);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(Els1010::_Inst->_Board.At(0, 0)._Status, ElsStatus::NONE);
    EXPECT_EQ(Els1010::_Inst->_Wnd->_ToolsPanel->GetPushBlock(), 2);
    const int32_t coins = Msg::GetCoins();
    ASSERT_TRUE(Els1010::_Inst->_Wnd->GetGroup(1));
    run.DragTo(kSlot1X, kSlotY, 616, 1110);
    run.Release(616, 1110);
    run.d->StepMs(400);
    EXPECT_EQ(Msg::GetCoins(), coins - 5);
    EXPECT_TRUE(Els1010::_Inst->_Wnd->GetGroup(3));
    EXPECT_NE(PlayerPrefsMgr::GetInt("ElsGroups_3", 0), 0);
    // The pause, then the way into the normal game.
    run.d->StepMs(1500);
    EXPECT_TRUE(Els1010::_Guide->_OnGuide);
    // The next use of the tray ends the tutorial; the score stays.
    Msg::Send(MsgID::RefashButtom, -1);
    EXPECT_FALSE(Els1010::_Guide->_OnGuide);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 3180);
    EXPECT_GE(Msg::Send(MsgID::ElsMaxScore)->_I(), 3180);
    // The storage box kept its piece through the last step.
    EXPECT_TRUE(Els1010::_Inst->_Wnd->GetGroup(3));

    // Not offered again in a later run.
    run.Open();
    EXPECT_FALSE(Els1010::_Guide->_OnGuide);
}
