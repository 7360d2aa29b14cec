// The managers the registry creates, in their fixed creation order. Each slot
// is filled once its manager exists; an empty slot is skipped at start-up.
#include <memory>

#include "app/UiHost.h"
#include "engine/GameObject.h"
#include "framework/boot/MainRoot.h"
#include "framework/boot/MainScript.h"
#include "framework/boot/MgrCtrl.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/effects/EffectsSetup.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/VibratorMgr.h"
#include "framework/tables/LoadTableMgr.h"
#include "framework/theme/ShaderUtils.h"
#include "framework/ui/UIPkgMgr.h"
#include "framework/ui/UIRoot.h"
#include "games/blocks/Els1010.h"
#include "games/dice/managers/ContinueMgr.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/managers/DiceResultMgr.h"
#include "games/dice/managers/GameToolMgr.h"
#include "games/dice/managers/MaskMgr.h"
#include "games/dice/managers/ReplayMgr.h"
#include "games/dice/managers/ShuffleShopMgr.h"
#include "games/dice/managers/StartMgr.h"
#include "games/dice/play/DiceDaily.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/ChallengeMgr.h"
#include "games/mahjong/GameLevelsMgr.h"
#include "games/mahjong/HnitMgr.h"
#include "games/mahjong/MahjongMgr.h"
#include "games/mahjong/ResultMgr.h"
#include "games/mahjong/ThemeMgr.h"
#include "games/water/GameEventListen.h"
#include "services/ads/AdsCtrl.h"
#include "services/analytics/AnalyseMgr.h"
#include "services/analytics/AnalyseUtils.h"
#include "services/moregames/AutoMgr.h"
#include "services/moregames/DownloadJson.h"
#include "services/moregames/LogCollect.h"
#include "services/moregames/MoreGameMgr.h"
#include "services/platform/AutoBrightness.h"
#include "services/platform/SDKUtils.h"
#include "services/ranking/PhbMrg.h"
#include "services/ranking/UserSDKMgr.h"
#include "shell/achievements/ChengjiuMgr.h"
#include "shell/exp/ExpMgr.h"
#include "shell/main/MainLogic.h"
#include "shell/misc/GoodMgr.h"
#include "shell/misc/ShareMgr.h"
#include "shell/misc/StopMgr.h"
#include "shell/pause/PauseMgr.h"
#include "shell/settings/SettingMgr.h"
#include "shell/shop/ShopMgr.h"
#include "shell/splash/SplashLogic.h"
#include "shell/tasks/TaskMgr.h"

namespace app {

namespace {
template <class T>
MgrRegistration::Factory make() {
    return [] { return std::unique_ptr<IMgr>(std::make_unique<T>()); };
}
}  // namespace

void RegisterManagers() {
    MgrRegistration r;

    // First stage (slot 0, MessageCenter, is made by the registry itself).
    r.first[1] = make<LoadTableMgr>();
    r.first[2] = make<UIRoot>();
    r.first[3] = make<SplashLogic>();
    r.first[4] = make<AnalyseMgr>();

    // Main managers, made on MsgID::InitMgrCtrl (the slots filled below exist):
    //  0 ZqCommon::MoreGameMgr   1 ExpMgr              2 UIPkgMgr            3 TaskMgr
    //  4 AdsCtrl (interstitial interval 60 s)          5 PauseMgr            6 Morrowfen::ShaderUtils
    //  7 PhbMrg                  8 ShopMgr             9 SoundMgr           10 VibratorMgr
    // 11 SettingMgr             12 GoodMgr            13 ShareMgr           14 ChengjiuMgr
    // 15 UserSDKMgr             16 Mahjong::ThemeMgr  17 MainLogic          18 BeizerMgr
    // 19 StopMgr                20 WaterSort::GameEventListen               21 Els1010
    // 22 AutoMgr                23 GameLevelsMgr      24 Mahjong::MahjongMgr 25 ResultMgr
    // 26 ChallengeMgr           27 HnitMgr            28 Dice::DiceMgr      29 Dice::ContinueMgr
    // 30 Dice::ShuffleShopMgr   31 Dice::StartMgr     32 Dice::ReplayMgr    33 Dice::MaskMgr
    // 34 Dice::DiceResultMgr    35 Dice::GameToolMgr

    r.main[0] = make<ZqCommon::MoreGameMgr>();
    r.main[1] = make<ExpMgr>();
    r.main[2] = make<UIPkgMgr>();
    r.main[3] = make<TaskMgr>();
    r.main[4] = [] { return std::unique_ptr<IMgr>(std::make_unique<AdsCtrl>(60.0f)); };
    r.main[5] = make<PauseMgr>();
    r.main[6] = make<Morrowfen::ShaderUtils>();
    r.main[7] = make<PhbMrg>();
    r.main[8] = make<ShopMgr>();
    r.main[9] = make<SoundMgr>();
    r.main[10] = make<VibratorMgr>();
    r.main[11] = make<SettingMgr>();
    r.main[12] = make<GoodMgr>();
    r.main[13] = make<ShareMgr>();
    r.main[14] = make<ChengjiuMgr>();
    r.main[15] = make<UserSDKMgr>();
    r.main[16] = make<Mahjong::ThemeMgr>();
    r.main[17] = make<MainLogic>();
    r.main[18] = make<BeizerMgr>();
    r.main[19] = make<StopMgr>();
    r.main[20] = make<WaterSort::GameEventListen>();
    r.main[21] = make<Els1010>();
    r.main[22] = make<AutoMgr>();
    r.main[23] = make<GameLevelsMgr>();
    r.main[24] = make<Mahjong::MahjongMgr>();
    r.main[25] = make<ResultMgr>();
    r.main[26] = make<ChallengeMgr>();
    r.main[27] = make<HnitMgr>();
    r.main[28] = make<Dice::DiceMgr>();
    r.main[29] = make<Dice::ContinueMgr>();
    r.main[30] = make<Dice::ShuffleShopMgr>();
    r.main[31] = make<Dice::StartMgr>();
    r.main[32] = make<Dice::ReplayMgr>();
    r.main[33] = make<Dice::MaskMgr>();
    r.main[34] = make<Dice::DiceResultMgr>();
    r.main[35] = make<Dice::GameToolMgr>();

    MgrCtrl::Registration() = std::move(r);
    AutoMgr::LoginTimeOk = [] { return ShopMgr::_LoginTimeOk(); };

    // The effect pools, the button shine and the hand stopping after an idle notice.
    EffectsSetup::Install();

    // The platform layer's components on "main": the idle-brightness watcher
    // (added by MainScript) and the platform glue (added first by MainRoot).
    // The hook lists live for the process, so they are filled once.
    static const bool hooked = [] {
        // The toolkit first: content scale and default font come before anything draws.
        MainScript::StartHooks().push_back([](engine::GameObject* m) { m->AddComponent<UiHost>(); });
        MainScript::StartHooks().push_back([](engine::GameObject* m) { m->AddComponent<AutoBrightness>(); });
        Morrowfen::MainRoot::ComponentAdders().push_back([](engine::GameObject* m) { m->AddComponent<SDKUtils>(); });
        Morrowfen::MainRoot::ComponentAdders().push_back([](engine::GameObject* m) { m->AddComponent<AnalyseUtils>(); });
        // The dice daily mode plays the day the mahjong calendar is starting.
        Dice::DiceDaily::KeyIDSource() = [] { return ChallengeData::_KeyID; };
        // The download runner and the log upload belong to the first scene.
        Morrowfen::MainRoot::ComponentAdders().push_back([](engine::GameObject* m) {
            m->AddComponent<DownloadJson>();
            m->AddComponent<LogCollect>();
        });
        return true;
    }();
    (void)hooked;
}

}  // namespace app
