#pragma once
#include <cstdint>
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/TaskType.h"

class ShopWnd;
class FreeCoinsWnd;
class ShowCoinWnd;
class OnlineRewardWnd;
class SignWnd;

// The one coin balance and the only place that changes it; also the first
// launch's date and the shop, free-coins and coin-reward windows.
class ShopMgr : public MessagerBase, public IMgr {
public:
    ShopMgr();
    ~ShopMgr() override;

    void InitMgr() override;

    int32_t _Coins = 0;
    std::unique_ptr<ShopWnd> _ShopWnd;
    std::unique_ptr<FreeCoinsWnd> _FreeCoinsWnd;
    std::unique_ptr<ShowCoinWnd> _ShowCoin;
    std::unique_ptr<OnlineRewardWnd> _OnlineWnd;
    std::unique_ptr<SignWnd> _SignWnd;

    // Day of the year and hour of the first launch; 0 on every later launch.
    static int32_t _FirstLogin;
    static int32_t _FirstTime;
    // The coins of one watched free video.
    static int32_t _FreeGetCoins() { return 100; }
    // True once the first launch is a few hours old (or on another day), and
    // on every later launch.
    static bool _LoginTimeOk();

private:
    IMsgRst* UseCoin(IMsg* msg);
    IMsgRst* InCome(IMsg* msg);
    IMsgRst* OpenShop(IMsg* msg);
    IMsgRst* OpendShop(IMsg* msg);
    IMsgRst* OpenFreeCoins(IMsg* msg);
    IMsgRst* OpenShowCoin(IMsg* msg);
    // Saves the balance and tells every window, then the task progress.
    void Changed(TaskType task, int32_t amount);
};
