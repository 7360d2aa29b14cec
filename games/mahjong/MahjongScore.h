#pragma once
#include <array>
#include <cstdint>
#include <memory>

namespace gui {
class GButton;
class GProgressBar;
class GTextField;
}  // namespace gui

namespace Mahjong {

class MahjongWnd;

// The level clock in the top bar: the time, the three stars and the bar that
// empties as they are lost.
class MahjongScore {
public:
    explicit MahjongScore(MahjongWnd& wnd);

    std::shared_ptr<gui::GTextField> _TimeTex;
    std::array<std::shared_ptr<gui::GButton>, 3> _Stars;
    std::shared_ptr<gui::GProgressBar> _Bar;
    int32_t _TotalTime = 0;
    int32_t t = 0;
    int32_t star = 0;
    int32_t _Tick = 0;

    // The limits of a level: three-star, two-star and total seconds.
    struct Limits {
        int32_t three, two, total;
    };
    static Limits LimitsFor(bool normal, int32_t pairs, int32_t layers);
    static int32_t StarsAt(int32_t seconds, int32_t three, int32_t two);

    void Start();
    void OnUpdate(int32_t tick);

private:
    void Display();
    std::shared_ptr<MahjongScore*> life_;
};

}  // namespace Mahjong
