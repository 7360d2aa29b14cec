/*
 * Sets the ready flag and binds the request that reports it.
 */
#include "framework/tables/LoadTableMgr.h"

#include "framework/bus/MsgResults.h"

void LoadTableMgr::InitMgr() {
    _LoadCfgOver = true;
    Bind(MsgID::GetTableStatus, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(_LoadCfgOver); });
}
