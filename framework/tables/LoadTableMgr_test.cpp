/*
 * Checks that the status request is unanswered before InitMgr and true afterwards.
 */
#include "framework/tables/LoadTableMgr.h"

#include <gtest/gtest.h>

#include "framework/bus/IMsgRst.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"

TEST(LoadTableMgr, AnswersTablesReadyOnceInitialised) {
    // Declared before the manager, so it is destroyed after it.
    MessageCenter bus;
    LoadTableMgr mgr;
    EXPECT_EQ(Msg::Send(MsgID::GetTableStatus), nullptr);  // not bound before InitMgr
    mgr.InitMgr();
    IMsgRst* rst = Msg::Send(MsgID::GetTableStatus);
    ASSERT_NE(rst, nullptr);
    EXPECT_TRUE(rst->_B());
    bus.OnUpdate(16);
}
