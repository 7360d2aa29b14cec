#pragma once
#include <memory>
#include <string>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class ShareFriendWnd;

// Shares the game through the clipboard and opens the video channel; both
// count towards their tasks.
class ShareMgr : public MessagerBase, public IMgr {
public:
    ShareMgr();
    ~ShareMgr() override;
    void InitMgr() override;

    // The build's video channel id; empty until the project has one.
    static std::string _YoutubeChannelId;

    // The share invitation, made on first use.
    std::unique_ptr<ShareFriendWnd> _Wnd;
};
