#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui { class GList; }

// The thirteen display languages; choosing one changes every shown text.
class LanguageWnd : public UIBase {
public:
    LanguageWnd();
    ~LanguageWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "LanguageWnd"; }

    std::shared_ptr<gui::GList> _List;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
};
