#include "services/analytics/AnalyseMgr.h"

#include "framework/bus/MsgRecords.h"
#include "services/analytics/AnalyseUtils.h"

void AnalyseMgr::InitMgr() {
    Bind(MsgID::UmengLog, [](IMsg* m) -> IMsgRst* {
        auto* s = static_cast<MsgString2*>(m);
        AnalyseUtils::Event(s->_Value1, s->_Value2);
        return nullptr;
    });
    Bind(MsgID::UmengLvEnter, [](IMsg* m) -> IMsgRst* {
        AnalyseUtils::StartLevel(static_cast<MsgInt*>(m)->_Value);
        return nullptr;
    });
    Bind(MsgID::UmengLvSuccess, [](IMsg* m) -> IMsgRst* {
        AnalyseUtils::FinishLevel(static_cast<MsgInt*>(m)->_Value);
        return nullptr;
    });
    Bind(MsgID::UmengLvFail, [](IMsg* m) -> IMsgRst* {
        AnalyseUtils::FailLevel(static_cast<MsgInt*>(m)->_Value);
        return nullptr;
    });
}
