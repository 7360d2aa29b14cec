#include "shell/exp/ExpMgr.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "shell/exp/ExpManager.h"

namespace {
const char* const kLvKey = "ExpSys_CurLv";
const char* const kExpKey = "ExpSys_CurExp";
}  // namespace

void ExpMgr::InitMgr() {
    _CurLv = PlayerPrefsMgr::GetInt(kLvKey, 1);
    _CurExp = PlayerPrefsMgr::GetInt(kExpKey, 0);
    if (_CurLv < 1) {
        engine::Log::Error("ExpMgr: stored level " + std::to_string(_CurLv) + " is below 1; playing on at level 1");
        _CurLv = 1;
    }
    // The last level with a row is reached and left once; nothing lies beyond.
    if (int32_t top = ExpManager::TopLevel(); top > 0 && _CurLv > top + 1) {
        engine::Log::Error("ExpMgr: stored level " + std::to_string(_CurLv) + " is above the highest level; playing on at level " +
                           std::to_string(top + 1));
        _CurLv = top + 1;
    }
    if (_CurExp < 0) {
        engine::Log::Error("ExpMgr: stored experience " + std::to_string(_CurExp) + " is negative; counting from 0");
        _CurExp = 0;
    }
    Bind(MsgID::UpLv, [this](IMsg* m) { return UpLv(m); });
    Bind(MsgID::GetExp, [this](IMsg*) -> IMsgRst* {
        const Exp* row = ExpManager::GetRow(_CurLv);
        int32_t need = row ? ExpManager::NeedOf(*row) : 0;
        return MsgRstFloat::Get(need > 0 ? static_cast<float>(_CurExp) / static_cast<float>(need) : 0.0f);
    });
    Bind(MsgID::GetExpInt, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(TotalExp()); });
    Bind(MsgID::GetLv, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_CurLv); });
}

int32_t ExpMgr::TotalExp() const { return ExpManager::GetSumExp(_CurLv - 1) + _CurExp; }

IMsgRst* ExpMgr::UpLv(IMsg* msg) {
    auto* m = dynamic_cast<MsgInt*>(msg);
    if (!m) {
        engine::Log::Error("ExpMgr: UpLv needs an integer record");
        return nullptr;
    }
    // Saturating: a stored value at the top of the range must not wrap.
    int64_t exp = static_cast<int64_t>(_CurExp) + m->_Value;
    _CurExp = static_cast<int32_t>(std::clamp<int64_t>(exp, 0, INT32_MAX));
    const Exp* row = ExpManager::GetRow(_CurLv);
    if (row && _CurExp >= ExpManager::NeedOf(*row)) {
        _CurExp -= ExpManager::NeedOf(*row);
        _CurLv += 1;
        PlayerPrefsMgr::SetInt(kLvKey, _CurLv);
        // The nested grant raises further levels; the reports below read the
        // level after it, so a two-level grant reports the final level twice.
        Msg::Send(MsgID::UpLv, 0);
        Msg::Send(MsgID::CompleteTask, TaskType::UpLevel, _CurLv, false);
        Msg::Send(MsgID::UmengLvEnter, _CurLv);
        Msg::Send(MsgID::UmengLvSuccess, _CurLv);
    }
    PlayerPrefsMgr::SetInt(kExpKey, _CurExp);
    return nullptr;
}
