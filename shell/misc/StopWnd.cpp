/*
 * Measures the time between opening and closing the window, logs it in whole seconds and picks the
 * closing ad by its length.
 */
#include "shell/misc/StopWnd.h"

#include <string>

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"

StopWnd::StopWnd() = default;
StopWnd::~StopWnd() = default;

bool StopWnd::OnOpen() {
    _OpenStopTime = static_cast<float>(engine::Time::time());
    return UIBase::OnOpen();
}

void StopWnd::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("继续[大]");
    if (auto desc = _Wnd()->GetChild("_DescLab")) _MText(desc, "欢迎回来！准备好继续了吗？");
}

bool StopWnd::OnClose() {
    double away = engine::Time::time() - _OpenStopTime;
    // The fraction is dropped, so 300.9 seconds becomes 300 and still gets the interstitial; 301
    // is the first value that can get the rewarded ad. A negative difference counts as 0.
    int32_t s = away > 0 ? static_cast<int32_t>(away) : 0;
    // The ad's result changes nothing here.
    if (s > 300 && Msg::HasIntersVideo()) {
        Msg::UmengLog("OpenStopTime", "离线时间【插页激励】:" + std::to_string(s));
        Msg::ShowIntersVideo([](bool) {});
    } else {
        Msg::UmengLog("OpenStopTime", "离线时间【插页】:" + std::to_string(s));
        Msg::ShowInterstitial([](bool) {});
    }
    return UIBase::OnClose();
}
