#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class GProgressBar;
}
class Firework;

// The end of a block game: this game's score filling towards the best, the
// rank line, fireworks, and a new game or the way home.
class ElsOverWnd : public UIBase {
public:
    enum class ClooseStatus : int32_t { NORMAL = 0, HOME = 1, Restart = 2 };

    ElsOverWnd();
    ~ElsOverWnd() override;

    bool _UIBatching() const override { return false; }
    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ElsGameOverWnd"; }
    bool _CanCloseForBlank() const override { return false; }

    std::shared_ptr<gui::GProgressBar> _CurScoreLab;
    std::shared_ptr<gui::GProgressBar> _MaxScoreLab;
    ClooseStatus _Status = ClooseStatus::Restart;
    std::function<void()> _RestartCb;
    std::function<void()> _CloseCb;
    bool isLookAds = false;
    Firework* _louyan = nullptr;

    void SetCb(std::function<void()> restart, std::function<void()> close);
    // This game's score, the best and the best before this game.
    void SetScore(int32_t score, int32_t best, int32_t previousBest);
    // Experience for a score.
    static int32_t ExpFor(int32_t score);

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Fireworks(uint32_t opening);
    uint32_t opening_ = 0;
    std::shared_ptr<ElsOverWnd*> life_;
};
