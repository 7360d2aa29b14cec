/*
 * Handles three bus requests: copying the share text, opening the video channel and showing the
 * invitation window. The invitation's button comes back through the first of them. Sharing and the
 * channel request also report progress to a task.
 */
#include "shell/misc/ShareMgr.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/lang/MutilLge.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"
#include "shell/misc/ShareFriendWnd.h"

// Empty until set from outside; while it is empty, OnYoutube opens nothing.
std::string ShareMgr::_YoutubeChannelId;

namespace {
std::string local(const std::string& key) {
    auto s = MutilLge::GetValue(key);
    return s && !s->empty() ? *s : key;
}
}  // namespace

ShareMgr::ShareMgr() = default;
ShareMgr::~ShareMgr() = default;

void ShareMgr::InitMgr() {
    Bind(MsgID::OnShare, [](IMsg*) -> IMsgRst* {
        if (ISDKUtils* sdk = SDKUtils::inst())
            sdk->Clipboard(local("分享"), local("据说IQ 130的才能可以达到这个水平！"));
        else
            engine::Log::Error("ShareMgr: no platform glue, nothing is put on the clipboard");
        Msg::Send(MsgID::CompleteTask, TaskType::Daily_Share, 1, true);
        return MsgRstInt::One();
    });
    // The task and the analytics line are sent whether or not the channel opened. The result is
    // null, so a sender must not read a value from it.
    Bind(MsgID::OnYoutube, [](IMsg*) -> IMsgRst* {
        ISDKUtils* sdk = SDKUtils::inst();
        if (_YoutubeChannelId.empty())
            engine::Log::Error("ShareMgr: this build has no video channel id, the channel is not opened");
        else if (!sdk)
            engine::Log::Error("ShareMgr: no platform glue, the video channel is not opened");
        else
            sdk->JumpYoutubeURL(_YoutubeChannelId);
        Msg::Send(MsgID::CompleteTask, TaskType::Youtube, 1, true);
        Msg::UmengLog("youtube", "任务点击跳转YOUTUBE");
        return nullptr;
    });
    Bind(MsgID::OpenShareFriend, [this](IMsg*) -> IMsgRst* {
        // Made on the first request and kept, so later requests open the same object.
        if (!_Wnd) _Wnd = std::make_unique<ShareFriendWnd>();
        _Wnd->Open();
        return MsgRstInt::One();
    });
}
