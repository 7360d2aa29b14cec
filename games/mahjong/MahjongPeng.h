#pragma once
#include <cstdint>
#include <deque>
#include <memory>

namespace gui {
class GComponent;
class Transition;
}  // namespace gui
class UIMahjong;

namespace Mahjong {

class MahjongWnd;

// The match animation: the two matched tiles fly apart, meet in the middle
// with a burst, then settle into the match display at the top, which goes out
// again when no newer match follows.
//
// Timing of the display: every match is numbered; a match's "go out" check,
// 1 s after its 0.7 s point, acts only when no later match has begun since. So
// the display stays in until 1.7 s after the start of the latest match, however
// the matches overlap.
class MahjongPeng {
public:
    explicit MahjongPeng(MahjongWnd& wnd);
    ~MahjongPeng();

    MahjongWnd& _Wnd;
    std::shared_ptr<gui::GComponent> _PengCom;
    std::shared_ptr<gui::Transition> _In, _Out;
    UIMahjong* _TopA = nullptr;
    UIMahjong* _TopB = nullptr;
    // The display sits small over the star row, clear of the board.
    float _TopScale = 0.6f;
    std::deque<UIMahjong*> _Queen;
    bool _InScreen = false;
    // Some match is in its first 0.7 s.
    bool _HasPeng = false;
    // The result window was asked for in this level (by the last match or a bomb).
    bool OpenResult = false;
    float _Infer = 100;
    static constexpr float _Time1 = 0.45f, _Time2 = 0.05f, _Total = 0.5f, _Stay = 0.7f;

    void Start();
    void Peng(int32_t keyA, int32_t keyB);
    void InOut(bool in);
    // Asks for the result window once per level; false when it was asked already.
    bool RequestResult();

private:
    UIMahjong* Flyer();
    void Land(UIMahjong* fly, UIMahjong* top, int32_t face);
    std::shared_ptr<MahjongPeng*> life_;
    uint32_t match_ = 0;     // number of the latest match
    int32_t running_ = 0;    // matches in their first 0.7 s
};

}  // namespace Mahjong
