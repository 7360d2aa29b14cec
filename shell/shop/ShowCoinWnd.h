#pragma once
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

// The coin-reward animation: three coin piles fly into the coin button, then
// the caller is told (true) and the window closes.
class ShowCoinWnd : public UIBase {
public:
    ShowCoinWnd();
    ~ShowCoinWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ShowCoinWnd"; }
    bool _UIBatching() const override { return false; }

    MsgCallbackBool _Cb;
    std::string _Title;

protected:
    bool OnOpen() override;

private:
    void Arrive();
    std::shared_ptr<ShowCoinWnd*> life_;
};
