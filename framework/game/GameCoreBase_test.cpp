/*
 * Runs two games on one message bus and checks which of them react to broadcasts and what the
 * static flags say afterwards. A third messager, the shell, stands in for the windows and tasks by
 * recording what the games send. The last test uses no bus and checks the default controller
 * through the static title hook.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/game/GameCoreBase.h"
#include "framework/game/GameCtrl.h"
#include "framework/bus/NotImplementedException.h"

namespace {

using S = GameCoreBase::GameCoreStatus;

// Direct handler calls: their results do not pass the bus, so they go back here.
void drop(IMsgRst* r) {
    // Start and Restart return null, so a null result is skipped.
    if (r) PoolsMgr::Reset(dynamic_cast<IPool*>(r));
}

struct Game : GameCoreBase {
    int32_t tag;
    explicit Game(int32_t t) : tag(t) {}
    int32_t _Tag() const override { return tag; }
};

struct Games : ::testing::Test {
    // Declared before the messagers: members are destroyed in reverse order, so the bus outlives
    // everything bound to it.
    std::unique_ptr<MessageCenter> bus = std::make_unique<MessageCenter>();
    std::vector<int32_t> pauseWindows;
    std::vector<MsgTaskType> tasks;
    MessagerBase shell;
    Game a{0}, b{1};
    void SetUp() override {
        shell.Bind(MsgID::OpenPauseWnd, [this](IMsg* m) {
            pauseWindows.push_back(static_cast<MsgInt*>(m)->_Value);
            return static_cast<IMsgRst*>(nullptr);
        });
        shell.Bind(MsgID::CompleteTask, [this](IMsg* m) {
            auto* t = static_cast<MsgTaskType*>(m);
            // Copies the three fields, so the checks do not depend on how long the message lives.
            tasks.push_back({});
            tasks.back()._Value = t->_Value;
            tasks.back()._Value2 = t->_Value2;
            tasks.back()._IsAdd = t->_IsAdd;
            return MsgRstInt::Zero();
        });
        a.InitMgr();
        b.InitMgr();
    }
};

}  // namespace

TEST_F(Games, ABroadcastPauseOpensOneWindowForThePlayingGame) {
    a.Start(nullptr);
    drop(a.Pause(nullptr));  // a is now stopped
    b.Start(nullptr);
    IMsgRst* r = Msg::Send(MsgID::Pause);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_I(), 1);
    // The 0 comes from a's direct pause and the 1 from b's reaction to the broadcast; a was
    // already stopped and added nothing.
    EXPECT_EQ(pauseWindows, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(b._Status(), S::STOP);
    EXPECT_FALSE(GameCoreBase::_InGame);
    EXPECT_TRUE(GameCoreBase::_InGameShop);
    // Both games are in STOP at this point, so one broadcast resumes both.
    Msg::Send(MsgID::Play);
    EXPECT_EQ(a._Status(), S::PLAYER);
    EXPECT_EQ(b._Status(), S::PLAYER);
    EXPECT_TRUE(GameCoreBase::_InGame);
}

TEST_F(Games, OverIgnoresPauseAndPlayAndTheLastChangeDecidesTheFlags) {
    a.Start(nullptr);
    drop(a.Pause(nullptr));
    b.Start(nullptr);
    drop(b.Over(nullptr));
    EXPECT_FALSE(GameCoreBase::_InGame);
    EXPECT_FALSE(GameCoreBase::_InGameShop);  // although a is left stopped
    pauseWindows.clear();
    drop(b.Pause(nullptr));
    drop(b.Play(nullptr));
    EXPECT_EQ(b._Status(), S::OVER);
    EXPECT_TRUE(pauseWindows.empty());
    // Start leaves OVER, which Play just failed to do.
    b.Start(nullptr);
    EXPECT_EQ(b._Status(), S::PLAYER);
}

TEST_F(Games, RestartReportsAPlayedGameWithoutChangingTheState) {
    a.Start(nullptr);
    EXPECT_EQ(a.Restart(nullptr), nullptr);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]._Value, TaskType::Daily_PlayGame);
    EXPECT_EQ(tasks[0]._Value2, 1);
    EXPECT_TRUE(tasks[0]._IsAdd);
    EXPECT_EQ(a._Status(), S::PLAYER);
    EXPECT_EQ(a._GameTitle(), "NULL");
}

// A replay through the default controller has no level to set: logged and
// ignored, never an error thrown into a button's click.
TEST(GameCtrl, DefaultControllerHasNoLevelSelection) {
    EXPECT_EQ(GameCtrl::inst(), GameCtrl::_bInst());
    GameCtrl::inst()->Update();
    std::vector<std::string> titles;
    CtrlMgr::BarTitleHook = [&](const std::string& t) { titles.push_back(t); };
    EXPECT_NO_THROW(GameCtrl::inst()->ReStart());
    EXPECT_NO_THROW(GameCtrl::inst()->SetLvID(4));
    EXPECT_TRUE(titles.empty());
    // The hook is static and refers to the local titles, so it must be cleared before the test
    // returns.
    CtrlMgr::BarTitleHook = nullptr;
}
