#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"
#include "shell/pause/PauseStatus.h"

namespace gui { class Controller; }

// The pause window every game stops into: continue, restart and home, the
// sound switches, leaderboard, share and task buttons. Each kind empties the
// operations it does not offer and acts on restart and home in its own way.
class PauseWnd : public UIBase {
public:
    PauseWnd();
    ~PauseWnd() override;

    std::string _PkgName() const override { return "Game"; }
    // Large top banner and bottom banner.
    uint8_t _CanShowAdsBanner() const override { return 6; }

    PauseStatus _PauseStatus = PauseStatus::None;
    std::shared_ptr<gui::GButton> _TaskBtn;
    std::shared_ptr<gui::GButton> _ShareBtn;
    std::shared_ptr<gui::GButton> _MusicBtn;
    std::shared_ptr<gui::GButton> _SoundBtn;
    std::shared_ptr<gui::GButton> _PhbBtn;
    std::shared_ptr<gui::GButton> _VibBtn;
    std::shared_ptr<gui::Controller> _Redstatus;
    int32_t _RedNum = 0;

    // Each binds one button (an empty override leaves it doing nothing).
    virtual void TaskBtn();
    virtual void ShareBtn();
    virtual void Continue();
    virtual void MusicBtn();
    virtual void SoundBtn();
    virtual void PhbBtn();
    virtual void RestartBtn();
    virtual void HomeBtn();
    virtual void InitVib();
    // What follows a restart or home close, once the interstitial is over.
    virtual void OnRestart();
    virtual void OnHome();

    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

    // Starts the close; the close hook acts on the recorded status.
    void CloseWith(PauseStatus s);
    std::shared_ptr<gui::GButton> Button(const std::string& name) const;
    // Runs f on this window when it is clicked, as long as the window lives.
    void OnClick(const std::shared_ptr<gui::GButton>& b, void (*f)(PauseWnd&));

    std::shared_ptr<PauseWnd*> life_;
};
