#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"
#include "games/water/model/Bottle.h"
#include "games/water/model/WaterSortCtrl.h"

namespace gui { class GTweener; }

namespace WaterSort {

class GameOverWnd;
class GameWnd;
class Guide;

// The water sort's manager: starts, restarts and leaves the game, owns the
// board, the window, the win window and the tutorial, and decides what
// follows each settled pour.
class GameEventListen : public GameCoreBase, public ITime {
public:
    GameEventListen();
    ~GameEventListen() override;

    static void RegisterPools();
    // The one manager of the run (set while it lives).
    static inline GameEventListen* _Inst = nullptr;

    std::unique_ptr<WaterSortCtrl> _Ctrl;
    std::unique_ptr<GameWnd> _GameWnd;
    std::unique_ptr<GameOverWnd> _GameOverWnd;
    std::unique_ptr<Guide> _Guide;
    bool isOpenOverWnd = false;
    // The extra bottle was paid for at this level: adding it again after an
    // undo took it off costs nothing.
    bool _AddPaid = false;

    std::string _GameTitle() const override { return "倒水"; }
    int32_t _Tag() const override { return 0; }

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
    IMsgRst* Start(IMsg* msg) override;
    IMsgRst* Restart(IMsg* msg) override;
    IMsgRst* Close(IMsg* msg) override;
    IMsgRst* Play(IMsg* msg) override;

    bool IsWin() const;
    void SetWin();
    bool Back();
    bool OnAdd();
    bool AddBottleed() const;
    void SetAddTip();
    void PassLv();
    void NextLv();
    void StopGuide();
    void NextGuide();
    void EndGuide();
    bool GuideRunning() const;
    // The board takes the views' colours at the start of a pour.
    void SyncBoard(const std::vector<Bottle::Units>& views);
    // A level whose win window is due or open: no skip, no second count.
    bool WinPending() const;

    // Stored progress (the persistence cache).
    static void LoadParams();
    static void SaveParams();
    // The level is completed: report, next level, task, experience.
    static void UpdateLv();
    static void AddDefineNum(int32_t n);
    static void ReportLevel(int32_t lv);

private:
    void BindMessages();
    GameWnd* Window() const;
    void OnGuideStep(int32_t step);
    bool StartLevel();
    void CancelWin();
    std::shared_ptr<gui::GTweener> winWait_;
};

}  // namespace WaterSort
