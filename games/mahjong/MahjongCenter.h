#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/bus/Vector2.h"
#include "games/mahjong/LayerData.h"

namespace gui {
class GComponent;
class GTextField;
}  // namespace gui
class UIMahjong;

namespace Mahjong {

class MahjongWnd;

// The board centre: places the tile views of a level, fits and centres the
// board, slides the layers in and out, and copies the board's state onto the views.
class MahjongCenter {
public:
    explicit MahjongCenter(MahjongWnd& wnd);
    ~MahjongCenter();

    MahjongWnd& _Wnd;
    std::shared_ptr<gui::GComponent> _Root;
    std::shared_ptr<gui::GComponent> _UpCom;
    std::shared_ptr<gui::GTextField> _Level;
    std::array<LayerData, 9> _LayerDatas;
    // Margins of the fit.
    static constexpr float _WidthInfer = 40;
    static constexpr float _HeightInfer = 500;
    // Tile key to its view, for the tiles of the current level.
    std::unordered_map<int32_t, UIMahjong*> _Views;
    // The root takes touches (not while layers slide).
    bool _Touchable = true;

    // A new level of the current mode and number.
    void Start();
    void Refresh();
    // Every view shows its tile's state.
    void Sync();
    UIMahjong* View(int32_t key) const;
    // The views go back to their pool.
    void Clear();

    // The scale at which a board of that size fits.
    float _Size(float w, float h) const;
    // Bounds (top-left, bottom-right) of the live tiles in design pixels.
    std::pair<Vector2, Vector2> GetMid(float scale) const;
    void SetMid();
    void StartTween(int32_t i);
    void TweenOut(std::function<void()> done);
    // Re-fits and re-centres after a removal (with auto-fit on).
    void TweenMid();

private:
    float width() const;
    float height() const;
    std::shared_ptr<MahjongCenter*> life_;
    // Bumped by each level start and shuffle, so an older slide chain stops.
    uint32_t slide_ = 0;
};

}  // namespace Mahjong
