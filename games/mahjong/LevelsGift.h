#pragma once
#include <cstdint>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

// The gift of every 20th level: 100 coins, 200 after a rewarded video.
class LevelsGift : public UIBase {
public:
    LevelsGift();
    ~LevelsGift() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "LevelGift"; }

    int32_t _GiftCount = 100;
    int32_t _Level = 0;
    bool _IsDouble = false;
    MsgCallback _Cbv;

    void SetValue(int32_t level, const MsgCallback& cb);
    // Flies the coins to the coin button; the gift is paid and marked claimed
    // when they land, then the window closes.
    void Close() override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    std::shared_ptr<LevelsGift*> life_;
    bool paying_ = false;
};
