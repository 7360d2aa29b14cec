#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class SettingWnd;
class LanguageWnd;

// Opens the settings and language windows and answers the help, feedback
// e-mail and privacy-page requests.
class SettingMgr : public MessagerBase, public IMgr {
public:
    SettingMgr();
    ~SettingMgr() override;

    void InitMgr() override;

    // Each made on first use and kept for the run.
    std::unique_ptr<SettingWnd> _UI;
    std::unique_ptr<LanguageWnd> _LanguageWnd;

    // The build's feedback address; empty until the project has one.
    static std::string _FeedbackEmail;
    // The name the feedback body carries, so replies say which game they are about.
    static std::string _ProductName;

    // How an address reaches the system browser. The default only records it
    // in the log (the desktop has no browser to hand it to); it is never given
    // to a shell.
    static std::function<void(const std::string& url)>& OpenURL();

    // The feedback body: blank lines to write in, then a rule and the product.
    static std::string EmailBody();
};
