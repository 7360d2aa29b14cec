#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui { class GList; class GObject; }

// Each game's best, one list row per game.
class DataLogWnd : public UIBase {
public:
    DataLogWnd();
    ~DataLogWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "DataLogWnd"; }

    std::shared_ptr<gui::GList> _List;

    // The row texts of the games that keep their progress in their own
    // classes; while a game is not in this build its hook is unset and its row
    // shows no number.
    static std::function<std::string()>& WaterSortText();
    static std::function<std::string()>& MahjongText();

    // The text of row i (0 dice, 1 water sort, 2 block puzzle, 3 mahjong).
    static std::string ItemText(int32_t i);

    void ChangeLge() override;

protected:
    bool OnOpen() override;

private:
    void RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item);
    std::shared_ptr<DataLogWnd*> life_;
};
