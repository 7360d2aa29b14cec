/*
 * Answers the open message by creating the result window once and opening that same object again
 * on later messages.
 */
#include "games/mahjong/ResultMgr.h"

#include "games/mahjong/ResultWnd.h"

ResultMgr::ResultMgr() = default;
ResultMgr::~ResultMgr() = default;

void ResultMgr::InitMgr() {
    Bind(MsgID::OpenResultWnd, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<ResultWnd>();
        _Wnd->Open();
        return nullptr;
    });
}
