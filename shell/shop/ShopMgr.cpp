/*
 * Keeps the player's coin balance and answers the bus messages that read it, spend from it or add
 * to it. InitMgr has to run first, since it loads the balance and binds the handlers. UseCoin and
 * InCome check the amount, alter _Coins and go through Changed, which saves before it announces.
 * The shop, reward and sign windows are made at their first request and kept for later opens.
 */
#include "shell/shop/ShopMgr.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "shell/online/OnlineRewardWnd.h"
#include "shell/online/SignWnd.h"
#include "shell/shop/FreeCoinsWnd.h"
#include "shell/shop/ShopWnd.h"
#include "shell/shop/ShowCoinWnd.h"

int32_t ShopMgr::_FirstLogin = 0;
int32_t ShopMgr::_FirstTime = 0;

namespace {
const char* const kCoinKey = "ZqCoin";
const char* const kFirstLoginKey = "FirstLoginGame";

// The amount of a coin record, or nothing (logged) for another record or a
// negative amount: no sender asks for either, and honouring one would turn a
// spend into a gift.
bool amountOf(IMsg* msg, const char* what, int32_t& out) {
    // The cast also yields null for a null message, so a send without a record is refused here
    // too.
    auto* m = dynamic_cast<MsgInt*>(msg);
    if (!m) {
        engine::Log::Error(std::string("ShopMgr: ") + what + " needs an integer record");
        return false;
    }
    if (m->_Value < 0) {
        engine::Log::Error(std::string("ShopMgr: ") + what + " of a negative amount (" + std::to_string(m->_Value) +
                           ") is refused");
        return false;
    }
    // Written on success only, so a caller must not use the amount after a false.
    out = m->_Value;
    return true;
}
}  // namespace

ShopMgr::ShopMgr() = default;
ShopMgr::~ShopMgr() = default;

bool ShopMgr::_LoginTimeOk() {
    engine::LocalDateTime now = engine::Time::Now();
    if (now.dayOfYear != _FirstLogin) return true;
    // Only whole hours are compared. After a first launch at 10, the hours 10 to 12 differ by at
    // most 2 and give false; 13 differs by 3 and gives true.
    return std::abs(now.hour - _FirstTime) > 2;
}

void ShopMgr::InitMgr() {
    // Only the presence of the first launch's record matters; it is written
    // straight to the store so that it survives even a run cut short.
    if (engine::PlayerPrefs::GetInt(kFirstLoginKey, -1) == -1) {
        engine::LocalDateTime now = engine::Time::Now();
        _FirstLogin = now.dayOfYear;
        _FirstTime = now.hour;
        engine::PlayerPrefs::SetInt(kFirstLoginKey, _FirstLogin);
    } else {
        // Marks a later launch: as long as no date has day 0, _LoginTimeOk answers true without
        // looking at the hour.
        _FirstLogin = 0;
        _FirstTime = 0;
    }
    // A new install has no stored balance and starts with 100; that value is first saved by the
    // first change.
    _Coins = PlayerPrefsMgr::GetInt(kCoinKey, 100);
    // Only the value in memory is corrected; the stored one stays until Changed next writes.
    if (_Coins < 0) {
        engine::Log::Error("ShopMgr: the stored balance " + std::to_string(_Coins) + " is negative; it reads as 0");
        _Coins = 0;
    }

    // The handlers below capture a plain this, so they may run only while the manager lives.
    Bind(MsgID::GetCoin, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_Coins); });
    Bind(MsgID::UseCoin, [this](IMsg* m) { return UseCoin(m); });
    Bind(MsgID::InCome, [this](IMsg* m) { return InCome(m); });
    Bind(MsgID::OpenShop, [this](IMsg* m) { return OpenShop(m); });
    Bind(MsgID::OpendShop, [this](IMsg* m) { return OpendShop(m); });
    Bind(MsgID::OpenFreeCoins, [this](IMsg* m) { return OpenFreeCoins(m); });
    Bind(MsgID::OpenShowCoin, [this](IMsg* m) { return OpenShowCoin(m); });
    // Answers null where the sign window answers 1, so a sender must not read a result from it.
    Bind(MsgID::OpenOnlineRewardWnd, [this](IMsg*) -> IMsgRst* {
        if (!_OnlineWnd) _OnlineWnd = std::make_unique<OnlineRewardWnd>();
        _OnlineWnd->Open();
        return nullptr;
    });
    Bind(MsgID::OpenSignWnd, [this](IMsg*) -> IMsgRst* {
        if (!_SignWnd) _SignWnd = std::make_unique<SignWnd>();
        _SignWnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::GetFirstLoginDay, [](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_FirstLogin); });
}

// Callers update _Coins first, as listeners get the new balance and the task gets the amount
// moved. Spending 30 of 100 announces 70, then 30.
void ShopMgr::Changed(TaskType task, int32_t amount) {
    // Money is written through: a kill right after a reward must not lose it.
    PlayerPrefsMgr::SetInt(kCoinKey, _Coins, true);
    Msg::Send(MsgID::RefashCoin, _Coins);
    Msg::Send(MsgID::CompleteTask, task, amount, true);
}

IMsgRst* ShopMgr::UseCoin(IMsg* msg) {
    int32_t amount = 0;
    // The amount is valid only once amountOf has returned true, so that test comes first. With 100
    // coins, 100 leaves 0 and 101 is refused; 0 succeeds and is announced like any other spend.
    if (!amountOf(msg, "UseCoin", amount) || _Coins < amount) return MsgRstInt::Zero();
    _Coins -= amount;
    Changed(TaskType::LJ_UseCoin, amount);
    return MsgRstInt::One();
}

IMsgRst* ShopMgr::InCome(IMsg* msg) {
    int32_t amount = 0;
    if (!amountOf(msg, "InCome", amount)) return MsgRstInt::Zero();
    // A balance at the top of the range stays there rather than wrapping.
    int64_t sum = static_cast<int64_t>(_Coins) + amount;
    // For example, 2147483600 plus 100 is 2147483700 in 64 bits, above INT32_MAX, so the balance
    // becomes 2147483647. The task below still gets the full 100.
    _Coins = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
    Changed(TaskType::Daily_GetCoin, amount);
    return MsgRstInt::One();
}

IMsgRst* ShopMgr::OpenShop(IMsg* msg) {
    if (!_ShopWnd) _ShopWnd = std::make_unique<ShopWnd>();
    _ShopWnd->Open();
    // Follows Open because SelectTab needs the controller that OnOpen looks up. Without an integer
    // record the shop opens and no page is chosen.
    if (auto* page = dynamic_cast<MsgInt*>(msg)) _ShopWnd->SelectTab(page->_Value);
    return MsgRstInt::One();
}

IMsgRst* ShopMgr::OpendShop(IMsg*) {
    // The free-coins window counts as the shop too, since closing the shop can bring it up.
    if (_ShopWnd && _ShopWnd->_Exist()) return MsgRstBool::Get(true);
    return MsgRstBool::Get(_FreeCoinsWnd && _FreeCoinsWnd->_Exist());
}

IMsgRst* ShopMgr::OpenFreeCoins(IMsg*) {
    if (!_FreeCoinsWnd) _FreeCoinsWnd = std::make_unique<FreeCoinsWnd>();
    _FreeCoinsWnd->Open();
    return MsgRstInt::One();
}

IMsgRst* ShopMgr::OpenShowCoin(IMsg* msg) {
    auto* m = dynamic_cast<MsgCallBackBoolStr*>(msg);
    if (!m) {
        engine::Log::Error("ShopMgr: OpenShowCoin needs a callback and a title");
        return MsgRstInt::Zero();
    }
    if (!_ShowCoin) _ShowCoin = std::make_unique<ShowCoinWnd>();
    // Both go in before Open, because OnOpen reads the title and hands out the work that ends in
    // the callback.
    _ShowCoin->_Cb = m->_Cb;
    _ShowCoin->_Title = m->_Desc;
    _ShowCoin->Open();
    return MsgRstInt::One();
}
