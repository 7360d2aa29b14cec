/*
 * Declares a window whose buttons are public shared pointers, so that code outside the class can
 * read and tap them directly.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui { class GButton; }

// The sound, music and vibration switches and the privacy, feedback and
// language buttons.
class SettingWnd : public UIBase {
public:
    SettingWnd();
    ~SettingWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "SettingWnd"; }

    std::shared_ptr<gui::GButton> _PrivacyBtn;
    std::shared_ptr<gui::GButton> _VibBtn;
    // The feedback button: a tap on it starts the e-mail to the feedback address.
    std::shared_ptr<gui::GButton> _RateUs;
    std::shared_ptr<gui::GButton> _SoundBtn;
    std::shared_ptr<gui::GButton> _MusicBtn;
    std::shared_ptr<gui::GButton> _LanguageBtn;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
};
