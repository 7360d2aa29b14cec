/*
 * Declares the invitation as a UIBase window with a life token for its listener.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

// Invites the player to share the game with friends.
class ShareFriendWnd : public UIBase {
public:
    ShareFriendWnd();
    ~ShareFriendWnd() override;

    // Unlike the other windows here, this one comes from the "WaterSort" package and can't be
    // built without it.
    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "ShareFriendWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

protected:
    bool OnOpen() override;

private:
    std::shared_ptr<ShareFriendWnd*> life_;
};
