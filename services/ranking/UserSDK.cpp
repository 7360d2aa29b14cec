/*
 * The do-nothing defaults: both sign-ins return true, and no callback handed to these bodies is
 * ever called, so a caller must not wait for one.
 */
#include "services/ranking/UserSDK.h"

bool UserSDK::Login_Zhudong(LoginCb) { return true; }
bool UserSDK::Login_JinMo(LoginCb) { return true; }
void UserSDK::SetAchievement(const std::string&, float) {}
void UserSDK::SetAchievementStep(const std::string&, int32_t) {}
void UserSDK::ReportScore(int64_t, const std::string&) {}
void UserSDK::LoadScores(const std::string&, int32_t, int32_t, PageCb) {}
void UserSDK::LoadUsers(const std::vector<std::string>&, UsersCb) {}
void UserSDK::LoadMore(const phone::GsPageToken&, int32_t, PageCb) {}
