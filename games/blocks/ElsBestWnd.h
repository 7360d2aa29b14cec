#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class GComponent;
}

// A new best score of the block puzzle: stars and confetti; a tap closes it
// once it is in, and what follows (the end window) runs then.
class ElsBestWnd : public UIBase {
public:
    ElsBestWnd();
    ~ElsBestWnd() override;

    bool _UIBatching() const override { return false; }
    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "HightScoreWnd"; }

    std::function<void()> _Act;
    std::shared_ptr<gui::GComponent> _Panel;

    void Show(std::function<void()> act) { _Act = std::move(act); }

protected:
    bool OnOpen() override;
    void OnOpened() override;
    bool OnClose() override;

private:
    bool opened_ = false;
    std::shared_ptr<ElsBestWnd*> life_;
};
