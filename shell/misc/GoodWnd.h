/*
 * Declares the prompt as a UIBase window that names its package and component.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

// The rate-us prompt.
class GoodWnd : public UIBase {
public:
    GoodWnd();
    ~GoodWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "GoodWnd"; }

    void ChangeLge() override;

protected:
    bool OnOpen() override;

private:
    // Points back to this window until the destructor nulls it.
    std::shared_ptr<GoodWnd*> life_;
};
