#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace gui {
class GButton;
class GComponent;
class GObject;
class GTextField;
class Transition;
}  // namespace gui

namespace Mahjong {

class MahjongWnd;

// The tool bar: pause, shuffle, hint and bomb with their uses left, the coin
// price, and the idle pulse that points at a tool.
class MahjongNavigation {
public:
    explicit MahjongNavigation(MahjongWnd& wnd);

    // Coins per paid use; also every 100 coins count as one more use shown.
    static constexpr int32_t kPrice = 100;

    MahjongWnd& _Wnd;
    std::shared_ptr<gui::GButton> _PauseBtn, _BoomBtn, _HnitBtn, _ShuffleBtn;
    std::shared_ptr<gui::GObject> _BoomCountTex, _HintCountTex, _ShuffleCountTex;
    std::shared_ptr<gui::GObject> _BoomEffect, _HnitEffect, _ShuffleEffect;
    std::shared_ptr<gui::Transition> _BoomTran, _HnitTran, _ShuffleTran;
    int32_t _Tick = 0;
    int32_t _Tsm = 0;
    bool _Effect = false;
    std::shared_ptr<gui::GObject> _Current;
    std::shared_ptr<gui::Transition> _CurrentTran;

    // Stored uses plus one per 100 coins.
    static int32_t Shown(int32_t stored, int32_t coins) { return stored + coins / kPrice; }
    // The text of a tool's count: "+" when none is left.
    static std::string CountText(int32_t shown);

    void _ClickShuffle();
    void _ClickHint();
    void _ClickBoom();
    void _ClickPause();
    void _FreeShuffle();
    void _FreeHnit();
    void _FreeBoom();
    void _GameProps();
    void OnUpdate(int32_t tick);
    void ShowEffect();
    void HideEffect();
    void ChangeLge();

private:
    // Pays one use: from the stored count while there is one, else 100 coins.
    static void Pay(int32_t (*get)(), void (*set)(int32_t));
    void Bomb();
};

}  // namespace Mahjong
