#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "phone/gameservices/GameServices.h"

// The game services as the game sees them: sign-in, achievements and
// leaderboards. This base answers every call with its default and does
// nothing; an implementation talks to the phone's platform.
class UserSDK : public engine::Component {
public:
    using LoginCb = std::function<void(bool)>;
    // The page, or null when there is none.
    using PageCb = std::function<void(const phone::GsPage*)>;
    using UsersCb = std::function<void(const std::vector<phone::GsProfile>&)>;

    virtual bool Login_Zhudong(LoginCb action);
    virtual bool Login_JinMo(LoginCb action);
    virtual bool SignOut() { return true; }
    virtual bool Status() { return true; }
    virtual bool PopupGravity() { return true; }
    virtual void SetAchievement(const std::string& title, float progress);
    virtual void SetAchievementStep(const std::string& title, int32_t step);
    virtual void ReportScore(int64_t num, const std::string& title);
    virtual void LoadScores(const std::string& id, int32_t start, int32_t timeSpan, PageCb callback);
    virtual void LoadUsers(const std::vector<std::string>& userids, UsersCb callback);
    virtual void LoadMore(const phone::GsPageToken& token, int32_t rowCount, PageCb callback);
    virtual void ShowingAchievements() {}
    virtual void ShowingLeaderboard() {}
    // Empty when unknown.
    virtual std::string GetName() { return std::string(); }
    virtual std::string GetID() { return std::string(); }
};
