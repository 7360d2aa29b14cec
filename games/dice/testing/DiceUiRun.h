#pragma once
// Tests only: the dice game's share of a window test's run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/SettingsStore.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/testing/UiRun.h"
#include "games/dice/managers/DiceMgr.h"

namespace uitest {

// The ad and shop answers the dice windows ask for, scripted by the test.
struct FakeAds : MessagerBase {
    bool video = false;       // a rewarded video is loaded
    bool watched = true;      // what a shown video reports
    bool shopOpen = false;
    int32_t videosShown = 0;
    int32_t interstitials = 0;
    FakeAds() {
        Bind(MsgID::HasVideo, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(video); });
        Bind(MsgID::ShowVideo, [this](IMsg* m) -> IMsgRst* {
            ++videosShown;
            if (auto cb = static_cast<MsgCallBackBool*>(m)->_Cb) cb(watched);
            return MsgRstInt::One();
        });
        Bind(MsgID::ShowInterstitial, [this](IMsg* m) -> IMsgRst* {
            ++interstitials;
            if (auto cb = static_cast<MsgCallBackBool*>(m)->_Cb) cb(false);
            return MsgRstInt::Get(0);
        });
        Bind(MsgID::OpendShop, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(shopOpen); });
    }
};

// The dice game's manager over a UI run, the first tutorial over.
class DiceUiRun : public UiRun {
public:
    DiceUiRun(const std::filesystem::path& data, uint32_t seed) : UiRun(data, Options(seed).Utils()) {
        engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
        mgr = std::make_unique<Dice::DiceMgr>();
        mgr->InitMgr();
    }
    ~DiceUiRun() override { mgr.reset(); }

    Dice::DiceGame& game() { return mgr->_Game; }
    // Writes what the screen shows, for a look at the windows.
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PP_BINARY_DIR) / "dice_shots";
        std::filesystem::create_directories(dir);
        host->Screenshot((dir / name).string());
    }

    std::unique_ptr<Dice::DiceMgr> mgr;
};

}  // namespace uitest
