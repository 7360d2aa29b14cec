#pragma once
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace Dice {

// A short well-done card; a tap anywhere closes it and every close runs the callback.
class MaskWnd : public UIBase {
public:
    MaskWnd();
    ~MaskWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "_GoodWnd"; }

    MsgCallback _Cbv;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    bool closing_ = false;
    std::shared_ptr<MaskWnd*> life_;
};

}  // namespace Dice
