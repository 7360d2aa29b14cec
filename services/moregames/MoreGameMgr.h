#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"
#include "services/moregames/MoreGame.h"

namespace ZqCommon {

class MoreGameWnd2;

// The maker's other apps: the remote list and its icons (downloaded once the
// player is no longer new, one icon per tick between games), the window that
// shows them, and the install check and report that credit the download task.
// Remote addresses come from the settings "moregames.Host" (count, list and
// icons) and "moregames.ReportHost" (install report); unset, nothing is asked.
class MoreGameMgr : public MessagerBase, public IMgr, public ITime {
public:
    MoreGameMgr();
    ~MoreGameMgr() override;

    static constexpr const char* _MoreGameKey = "MoreGameKey";
    static constexpr const char* kMatrixKey = "_Matrix_daily_new_user";
    // Downloads wait while the free disk space is at or below this (MiB).
    static constexpr int64_t kMinFreeDiskMB = 50;
    // A longer remote list is cut here.
    static constexpr size_t kMaxEntries = 200;

    static std::string _CheckGameMoreNumUrl();
    static std::string _ConfigUrl();
    static std::string _DownImgUrl();
    static std::string _Matrix_Url();

    std::vector<std::shared_ptr<MoreGame>> _MoreGames;
    static std::vector<std::shared_ptr<MoreGame>> _CanUsedGames;
    static bool _CanOpen;

    bool _Checked = false;
    bool _DownImg = false;
    int32_t down_index = 0;
    std::unique_ptr<MoreGameWnd2> _MoreGameWnd;
    std::string _AppKey;
    int32_t _Matrix_daily_new_user = 0;
    int64_t _DiskSpace = 0;

    // An install report is on its way; another trigger meanwhile only marks
    // that a further report is due once it has answered.
    bool _Reporting = false;
    bool _ReportAgain = false;
    // The install check of the start-up waits for the first tick, when every
    // manager (the task manager among them) has bound its messages.
    bool _StartCheckDue = false;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;

    void Over();
    void Save();
    void HaveDownload();
    void UpdateMatrixGame(int32_t n);

private:
    void OnCount(const std::string& text);
    void OnList(const std::string& text);
    void DownStep();
    void Report(int32_t total);
    std::shared_ptr<MoreGameMgr*> life_;
};

}  // namespace ZqCommon
