#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GButton;
class Transition;
}  // namespace gui
class TaskData;

// The toast over the game: an achievement reached with its step, or the
// leaderboard entry just passed. It takes no touches, never decides the
// banners and hides again once its toast has played.
class ChengjiuTips : public UIBase {
public:
    ChengjiuTips();
    ~ChengjiuTips() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "TipWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 255; }

    std::shared_ptr<gui::GButton> tips;
    std::shared_ptr<gui::Transition> _Show;
    std::shared_ptr<gui::Controller> _Model;
    std::shared_ptr<gui::Controller> _Lv;
    // Per achievement name: the highest step toasted, and the highest the
    // game services took (they drop reports while signed out). Stored.
    std::map<std::string, int32_t> _Dic;
    std::map<std::string, int32_t> _Sent;
    // Achievement name to game-services id.
    std::map<std::string, std::string> _DataSDK;

    // Opens the toast and shows the task's achievement when its step is new.
    void ShowChengjiu(TaskData* t);
    void ShowRank(int32_t rank);

    static const char* const kStepsKey;
    static const char* const kSentKey;

protected:
    bool OnOpen() override;

private:
    void Report(const std::string& name, int32_t step);
    void Play();
    void Save();
    int64_t soundFrame_ = -1;
    std::shared_ptr<ChengjiuTips*> life_;
};
