/*
 * Connects the message bus to the leaderboards: each handler bound here checks its message's type,
 * then passes the work to the board data, the SDK or the live comparison. Windows and the
 * comparison are created on first use, while the board data exists from InitMgr on. Sign-in
 * answers may arrive much later, so they go through life_ and a request number before touching the
 * comparison.
 */
#include "services/ranking/PhbMrg.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "services/ranking/GameServicesIds.h"
#include "services/ranking/PhbDataMgr.h"
#include "services/ranking/PhbRealTime.h"
#include "services/ranking/PhbWnd.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"

PhbMrg::PhbMrg() : life_(std::make_shared<PhbMrg*>(this)) {}
PhbMrg::~PhbMrg() { *life_ = nullptr; }

void PhbMrg::InitMgr() {
    // Must be set before messages arrive, since the ReportScore handler uses _DataMgr without a
    // null check.
    _DataMgr = std::make_unique<PhbDataMgr>(GameServicesIds::BoardIds());
    std::weak_ptr<PhbMrg*> life = life_;

    Bind(MsgID::OpenPhb, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<PhbWnd>();
        _Wnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::OpenSourcePhb, [](IMsg*) -> IMsgRst* {
        // This sign-in is the interactive one, as the player asked for the screen. If already
        // signed in, the leaderboard opens within this call.
        if (UserSDK* sdk = UserSDKMgr::SDK())
            sdk->Login_Zhudong([](bool ok) {
                if (!ok) return;
                // The SDK is looked up again because the answer can come long after the request.
                if (UserSDK* s = UserSDKMgr::SDK()) s->ShowingLeaderboard();
            });
        return MsgRstInt::One();
    });
    // The reply is One even for a wrong message or an unknown board, so the sender learns of a
    // dropped score only from the log.
    Bind(MsgID::ReportScore, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgStringLong*>(m);
        if (!r)
            engine::Log::Error("PhbMrg: ReportScore needs a board id and a score");
        else if (!_DataMgr->ReportScore(r->_ValueStr, r->_ValueLong))
            engine::Log::Warning("PhbMrg: no leaderboard \"" + r->_ValueStr + "\"; the score is dropped");
        return MsgRstInt::One();
    });
    Bind(MsgID::BeginRealTimePhb, [this, life](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgString*>(m);
        if (!r) {
            engine::Log::Error("PhbMrg: BeginRealTimePhb needs a board id");
            return MsgRstInt::One();
        }
        if (!_PhbRealTime) _PhbRealTime = std::make_unique<PhbRealTime>();
        std::string url = r->_Value;
        // The old board's comparison ends now, whatever the sign-in answers.
        _PhbRealTime->Reset(url);
        // Read after Reset has raised it. If the first start gets 1 and a second start raises it
        // to 2 while the sign-in is pending, the first callback still holds 1 and requests
        // nothing, so only the newer board is loaded.
        int64_t request = _PhbRealTime->_Request;
        if (UserSDK* sdk = UserSDKMgr::SDK())
            sdk->Login_JinMo([life, request](bool ok) {
                auto p = life.lock();
                if (!ok || !p || !*p || !(*p)->_PhbRealTime) return;
                // A later start has taken over meanwhile.
                if ((*p)->_PhbRealTime->_Request != request) return;
                (*p)->_PhbRealTime->RequestPage();
            });
        return MsgRstInt::One();
    });
    Bind(MsgID::CompareScore, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt*>(m);
        // A score sent before any comparison has begun is ignored without a log entry.
        if (!r) engine::Log::Error("PhbMrg: CompareScore needs a score");
        else if (_PhbRealTime) _PhbRealTime->UpdateScore(r->_Value);
        return MsgRstInt::One();
    });
    // 0 stands for no known rank, here and in the two queries below.
    Bind(MsgID::GetRank, [this](IMsg*) -> IMsgRst* { return MsgRstLong::Get(_PhbRealTime ? _PhbRealTime->GetRank() : 0); });
    Bind(MsgID::GetMyRank, [this](IMsg*) -> IMsgRst* {
        return MsgRstLong::Get(_PhbRealTime ? _PhbRealTime->GetMyRank() : 0);
    });
    Bind(MsgID::GetPreScore, [this](IMsg*) -> IMsgRst* {
        return MsgRstLong::Get(_PhbRealTime ? _PhbRealTime->GetPreScore() : 0);
    });
    Bind(MsgID::RefashPhb, [this](IMsg*) -> IMsgRst* {
        if (_PhbRealTime) _PhbRealTime->Refash();
        return nullptr;
    });
}

bool PhbMrg::OnUpdate(int32_t tick) {
    // Ticks that come before InitMgr find no board data and are ignored.
    if (_DataMgr) _DataMgr->OnUpdate(tick);
    return true;
}
