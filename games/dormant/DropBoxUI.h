#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"

namespace gui {
class Controller;
class GButton;
class GImage;
class Transition;
}  // namespace gui

// The view of one drop-merge box: a button whose title is the box's number,
// with pages for normal, controlled fall and merge, a merge direction, a coin
// mark, the merge and fall overlays and its two flashes. Every call on a view
// without its component does nothing.
class DropBoxUI {
public:
    DropBoxUI() = default;
    // Takes the box component and finds its parts.
    explicit DropBoxUI(std::shared_ptr<gui::GButton> box) { SetView(std::move(box)); }

    std::shared_ptr<gui::GButton> _Box;
    std::shared_ptr<gui::Controller> _ShowCtrl;  // 0 normal, 1 controlled fall, 2 merging
    std::shared_ptr<gui::Controller> _MixCtrl;   // merge direction
    std::shared_ptr<gui::Controller> _IsCoin;    // 1 while it carries coins
    std::shared_ptr<gui::GImage> mixColor;
    std::shared_ptr<gui::GImage> icon;
    std::shared_ptr<gui::GImage> color;
    std::shared_ptr<gui::GImage> _CoinImg;
    std::shared_ptr<gui::Transition> _DropLight;
    std::shared_ptr<gui::Transition> _ShowBox;
    int32_t coin_num = 0;

    void SetView(std::shared_ptr<gui::GButton> box);
    bool HasView() const;

    void text(const std::string& v);
    int32_t _CoinNum() const { return coin_num; }
    void _CoinNum(int32_t v);
    void ShowBoxEff();
    void Bottom();
    void SwitchPos(float x);
    void DropY(float y);
    // Pulses to 1.2 and back, showing `text` as it grows; cb at the end.
    void Mixing(std::function<void()> cb, const std::string& text);
    // Sinks 14 pixels below y in `time`, flashes, rises back; cb at the end.
    void DropOver(float y, std::function<void()> cb, float time, int32_t page);
    void PlayEffect();
    // The middle of the box's bottom edge in root coordinates.
    Vector2 _WorldPos() const;
    // The coins fly to the piggy bank (once its place is known).
    void CollectCoin();
    // With the burst, or at once.
    void Dispose(bool withBurst = false);

private:
    static void Land(const std::shared_ptr<gui::GButton>& box, const std::shared_ptr<gui::Controller>& show,
                     const std::shared_ptr<gui::Transition>& light);
    static Vector2 WorldPosOf(const std::shared_ptr<gui::GButton>& box);
};
