#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace Dice {

// The short "no move left" notice, shared with the block puzzle: shows a text,
// closes after a few seconds or at a tap, then runs its callback once.
class DiceNullStep : public UIBase {
public:
    ~DiceNullStep() override { *life_ = nullptr; }

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "NullStep"; }

    MsgCallback _Cb;

    // Right after Open: the text key, the seconds before it closes by itself, the callback.
    void SetValue(const std::string& key, int32_t seconds, const MsgCallback& cb);
    void Close() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    bool closing_ = false;
    // Tells a timer of an earlier showing that it is stale.
    uint32_t showing_ = 0;
    std::shared_ptr<DiceNullStep*> life_ = std::make_shared<DiceNullStep*>(this);
};

}  // namespace Dice
