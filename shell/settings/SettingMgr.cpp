/*
 * Binds five requests: two open windows that are built on first use, and the others pass feedback,
 * help and the privacy page on to the platform glue, the bus and the address opener. Each handler
 * answers One even when it could only log a problem, so the answer means the request was received,
 * not that it succeeded.
 */
#include "shell/settings/SettingMgr.h"

#include "phone/bridge/JavaBridge.h"

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/lang/MutilLge.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"
#include "shell/settings/LanguageWnd.h"
#include "shell/settings/SettingWnd.h"

std::string SettingMgr::_FeedbackEmail;
std::string SettingMgr::_ProductName = "Puzzle Parlour";

namespace {
// The localised text, or the key itself when the language lacks it.
std::string local(const std::string& key) {
    // An empty translation is treated like a missing one, so the caller gets visible text.
    auto s = MutilLge::GetValue(key);
    return s && !s->empty() ? *s : key;
}
}  // namespace

SettingMgr::SettingMgr() = default;
SettingMgr::~SettingMgr() = default;

// Returns a reference to the one stored function, so assigning to the result replaces the opener
// for later calls.
std::function<void(const std::string&)>& SettingMgr::OpenURL() {
    static std::function<void(const std::string&)> open = [](const std::string& url) {
        engine::Log::Info("SettingMgr: open address " + url);
    };
    return open;
}

// Five line breaks leave room to write, then come 51 dashes, the product name and a localised
// request not to edit what is below the line.
std::string SettingMgr::EmailBody() {
    return "\n\n\n\n\n" + std::string(51, '-') + "\n" + _ProductName + "\n" + local("请勿修改水平线下方的内容，谢谢");
}

void SettingMgr::InitMgr() {
    Bind(MsgID::OpenSettingWnd, [this](IMsg*) -> IMsgRst* {
        // Later requests reopen the same window object.
        if (!_UI) _UI = std::make_unique<SettingWnd>();
        _UI->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::OpenLanguageWnd, [this](IMsg*) -> IMsgRst* {
        if (!_LanguageWnd) _LanguageWnd = std::make_unique<LanguageWnd>();
        _LanguageWnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::SendEmail, [](IMsg*) -> IMsgRst* {
        // The glue is looked up when the request arrives, not when it is bound, so it may be
        // installed after InitMgr.
        if (ISDKUtils* sdk = SDKUtils::inst())
            sdk->SendEmail(_FeedbackEmail, local("反馈"), EmailBody(), local("您的手机没有可使用的邮件应用程序"));
        else
            engine::Log::Error("SettingMgr: no platform glue, the feedback e-mail is not sent");
        return MsgRstInt::One();
    });
    // Nothing in this system shows the guide; the request is passed on for
    // whoever binds it.
    Bind(MsgID::OpenHelpWnd, [](IMsg*) -> IMsgRst* {
        Msg::Send(MsgID::OpenGuide, 0, 1);
        return MsgRstInt::One();
    });
    Bind(MsgID::OpenPrivacyURL, [](IMsg*) -> IMsgRst* {
        // Without an address the opener is not called; the player gets a notice instead if the
        // bridge has one installed. With an address, an opener that was set to empty is skipped.
        if (AppParam::_PrivacyURL.empty()) {
            engine::Log::Error("SettingMgr: this build has no privacy page address");
            if (phone::JavaBridge::Notice()) phone::JavaBridge::Notice()("此版本未设置隐私页面");
        }
        else if (OpenURL())
            OpenURL()(AppParam::_PrivacyURL);
        return MsgRstInt::One();
    });
}
