#pragma once
#include <memory>
#include <vector>

#include "services/ranking/UserSDK.h"

// The phone's game services. Signs in silently 2 s after it first runs; a
// sign-in asked while one is under way waits for it, and every waiting action
// hears the one answer.
class GoogleSDK : public UserSDK {
public:
    GoogleSDK();
    ~GoogleSDK() override;

    void Awake() override;
    void Update() override;

    bool Login_Zhudong(LoginCb action) override;
    bool Login_JinMo(LoginCb action) override;
    bool SignOut() override;
    bool Status() override;
    void SetAchievement(const std::string& title, float progress) override;
    void SetAchievementStep(const std::string& title, int32_t step) override;
    void ReportScore(int64_t num, const std::string& title) override;
    void LoadScores(const std::string& id, int32_t start, int32_t timeSpan, PageCb callback) override;
    void LoadUsers(const std::vector<std::string>& userids, UsersCb callback) override;
    void LoadMore(const phone::GsPageToken& token, int32_t rowCount, PageCb callback) override;
    void ShowingAchievements() override;
    void ShowingLeaderboard() override;
    std::string GetName() override;
    std::string GetID() override;

    bool mWaitingForAuth = false;

private:
    bool Login(bool interactive, LoginCb action);
    std::vector<LoginCb> waiting_;
    bool started_ = false;
    std::shared_ptr<GoogleSDK*> life_;
};
