#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"
#include "games/water/model/Bottle.h"
#include "games/water/model/BottleGroup.h"

class TipsLabel;

namespace WaterSort {

class DefinePanel;
class GameEventListen;
class OtherPanel;

// The water sort's window: the board view and the buttons around it. Its
// component is rebuilt at every level start and closes without a transition.
class GameWnd : public UIBase {
public:
    explicit GameWnd(GameEventListen* listen);
    ~GameWnd() override;

    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "WaterGameWnd"; }
    bool _UIBatching() const override { return false; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    std::unique_ptr<DefinePanel> _DefinePanel;
    std::unique_ptr<OtherPanel> _OtherPanel;
    GameEventListen* _listen = nullptr;
    // The background package added last.
    static inline std::string OldKey;

    void Sync2UI(const BottleGroup& board);
    void RefashData(const BottleGroup& board);
    void RefashTheme(const BottleGroup& board);
    void RefashBgTheme();
    void ShowBtn(bool show);
    void SetTips(const std::string& key, bool isLong, const std::vector<std::string>* args);
    void SetBgIcon() override;
    bool OnUpdate(int32_t tick) override;
    void RefashCoin(int32_t value) override;
    void ChangeLge() override;

    // For the board view.
    bool IsWin() const;
    void SetWin();
    void SyncBoard(const std::vector<Bottle::Units>& views);
    void NextGuide();
    // Closes at once: the bottle views go back to their pools first.
    void CloseNow();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    std::unique_ptr<TipsLabel> tips_;
};

}  // namespace WaterSort
