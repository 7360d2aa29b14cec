/*
 * Routes analytics messages from the bus to AnalyseUtils. InitMgr binds one handler per message
 * id, and each handler checks the record's type before it reads the values. A record of the wrong
 * type is logged and dropped. The handlers return nullptr, so a sender gets no answer.
 */
#include "services/analytics/AnalyseMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "services/analytics/AnalyseUtils.h"

namespace {
// The level number of a level event, or nothing (logged) for another record.
MsgInt* Level(IMsg* m, const char* what) {
    // A null record also ends up here as null, since dynamic_cast of a null pointer yields null,
    // so callers need only the one check.
    auto* lv = dynamic_cast<MsgInt*>(m);
    if (!lv) engine::Log::Error(std::string("AnalyseMgr: ") + what + " needs a MsgInt record (the level); ignored");
    return lv;
}
}  // namespace

void AnalyseMgr::InitMgr() {
    Bind(MsgID::UmengLog, [](IMsg* m) -> IMsgRst* {
        auto* s = dynamic_cast<MsgString2*>(m);
        if (!s) {
            engine::Log::Error("AnalyseMgr: UmengLog needs a MsgString2 record (title, text); ignored");
            return nullptr;
        }
        AnalyseUtils::Event(s->_Value1, s->_Value2);
        return nullptr;
    });
    Bind(MsgID::UmengLvEnter, [](IMsg* m) -> IMsgRst* {
        if (auto* lv = Level(m, "UmengLvEnter")) AnalyseUtils::StartLevel(lv->_Value);
        return nullptr;
    });
    Bind(MsgID::UmengLvSuccess, [](IMsg* m) -> IMsgRst* {
        if (auto* lv = Level(m, "UmengLvSuccess")) AnalyseUtils::FinishLevel(lv->_Value);
        return nullptr;
    });
    Bind(MsgID::UmengLvFail, [](IMsg* m) -> IMsgRst* {
        if (auto* lv = Level(m, "UmengLvFail")) AnalyseUtils::FailLevel(lv->_Value);
        return nullptr;
    });
}
