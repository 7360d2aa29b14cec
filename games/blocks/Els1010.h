#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"
#include "games/blocks/Guide.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupPool.h"
#include "games/blocks/model/ElsParams.h"
#include "games/blocks/model/SuduLog.h"

class ElsAddOneCtrl;
class ElsAddOneWnd;
class ElsBestWnd;
class ElsContinueWnd;
class ElsOverWnd;
class ProtectionWnd;

// The block puzzle's manager: the score, the tray and the board, the game's
// windows, the deal on every use of the tray and the end of a game.
class Els1010 : public GameCoreBase, public ITime {
public:
    // Where the block puzzle reports its best; the game services set it up.
    // How long the end of a game waits for an ad's answer before it goes on;
    // long enough for a video watched to its end.
    static constexpr float kAdWatchdog = 40.0f;

    Els1010();
    ~Els1010() override;

    static inline std::unique_ptr<ELS::Guide> _Guide;
    // The manager of the running app (tests and tools reach the game through it).
    static inline Els1010* _Inst = nullptr;

    std::unique_ptr<ElsAddOneWnd> _Wnd;
    std::unique_ptr<ElsOverWnd> _OverWnd;
    std::unique_ptr<ProtectionWnd> _ProtectionWnd;
    std::unique_ptr<ElsContinueWnd> _ContinueWnd;
    std::unique_ptr<ElsBestWnd> _BestWnd;
    ElsGroupPool _Pool;
    std::unique_ptr<ElsAddOneCtrl> _Ctrl;
    ElsParams _Params;
    ElsBoard _Board;
    Sudu::SuduLog _Log;
    bool _IsStart = false;
    bool _IsContinued = false;

    std::string _GameTitle() const override { return "1010"; }
    int32_t _Tag() const override { return 1; }
    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;
    IMsgRst* Start(IMsg* msg) override;
    IMsgRst* Restart(IMsg* msg) override;
    IMsgRst* Close(IMsg* msg) override;
    IMsgRst* Over(IMsg* msg) override;

    // The window, when its component exists.
    ElsAddOneWnd* Window() const;
    // Sets the score through the best-score rules (stores, reports, opens the best window).
    void SetScore(int32_t value);
    // The restart steps: a new board and tray; keepScore keeps the score (a protection).
    void RestartGame(bool keepScore);
    void OpenNoMove();
    IMsgRst* Over1010();
    void OnBests(int32_t a);
    // The revive: three single cells fly into the tray.
    void Revive();
    // The tray's stored values, as a restore reads them.
    static std::array<int32_t, 4> StoredTray();
    static std::array<int32_t, 4> StoredRotations();

private:
    void Bindings();
    void GuideBindings();
    void StartGame();
    void ReportBest();
    void RefashGroupAndTest();
    void ElsGuideBoard(int32_t step);
    void GuideDeal(bool emptyStorage);
};
