#pragma once
#include <cstdint>
#include <memory>

namespace gui {
class GButton;
class GComponent;
class GObject;
}  // namespace gui

namespace Mahjong {

class MahjongWnd;

// The tutorial of the two guide levels: the bars are hidden, a text explains
// the rule and a hand points at a free pair, one tile after the other.
class MahjongGuide {
public:
    explicit MahjongGuide(MahjongWnd& wnd);
    ~MahjongGuide();

    std::shared_ptr<gui::GObject> _Guide;
    std::shared_ptr<gui::GButton> __Sjkip;
    std::shared_ptr<gui::GObject> _Lower, _Uper;
    std::shared_ptr<gui::GComponent> _Hand;
    bool _IsGuide = false;
    int32_t _Status = -1;
    // Guide levels won in this run.
    int32_t _Index = 0;
    bool _StartGuide = false;
    int32_t _Tick = 0;
    int32_t _HandleKey = -1;
    bool _NeedTween = false;

    void Start();
    void OnUpdate(int32_t tick);
    void Click(int32_t key);
    void SetStatus();
    void Skip();

private:
    void Hand();
    MahjongWnd& wnd_;
    std::shared_ptr<MahjongGuide*> life_;
    uint32_t level_ = 0;
};

}  // namespace Mahjong
