#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"
#include "games/mahjong/model/MAHJONG_STATUS.h"

namespace engine { class ParticleNode; }
namespace gui {
class GButton;
class GGraph;
class GComponent;
class GLoader;
class GObject;
class Transition;
}  // namespace gui

namespace Mahjong {
class MahjongTile;
}

// The pooled view of one tile: its body, face and the three markers (blocked
// veil, hint, selection). The tile's state lives in the board model; Show
// copies it onto the view.
class UIMahjong : public IPool {
public:
    UIMahjong();
    ~UIMahjong() override;

    static UIMahjong* Get();
    // Gives the view back to its pool.
    void BackToPool();

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<gui::GButton> _Font;
    std::shared_ptr<gui::GLoader> _Body;
    std::shared_ptr<gui::GObject> _Mask;
    std::shared_ptr<gui::GComponent> _Hint;
    std::shared_ptr<gui::GComponent> _Select;
    std::shared_ptr<gui::Transition> _Shake;
    std::shared_ptr<gui::Transition> _SelectEffect;
    std::shared_ptr<gui::Transition> _HnitEffect;
    // The status effect (children 0, 1, 2), made when first needed.
    std::shared_ptr<engine::ParticleNode> _ParticleSys;
    std::shared_ptr<engine::ParticleNode> _PengSys;

    Mahjong::MAHJONG_STATUS _status = Mahjong::MAHJONG_STATUS::NONE;
    int32_t _X = -1, _Y = -1, _Layer = -1, _Key = -1;
    int32_t _SubID = 0;
    int32_t _UrlID = 0;
    // The face set the face was drawn with.
    int32_t _SetID = 0;

    // Every view taken from the pool and not yet returned.
    static std::vector<UIMahjong*> _Datas;
    // The tile-face set last applied to the views.
    static int32_t _ImageID;

    // Puts the view on its grid cell in `root` (above the views added before it).
    void SetValue(const std::shared_ptr<gui::GComponent>& root, int32_t layer, int32_t x, int32_t y, int32_t alignment);
    // At its grid cell with that scale (the match animation's copies).
    void SetValue(float scale);
    // The face, in the current tile-face set.
    void SetID(int32_t face);
    // Shows the tile's status; the marker effects play when it changes.
    void Show(const Mahjong::MahjongTile& tile);
    void Shake();
    // The burst where the two copies of a match meet, at the view's right edge.
    void MatchPeng();
    // Releases the status effect.
    void RecycleSys();

    // Face centre and top-left in design pixels.
    Vector2 GetMid() const;
    Vector2 GetPos() const;

    // Redraws every view's face when the chosen face set changed.
    static void RefreshTheme();
    // The package items of a face and of the body in a face set.
    static std::string FaceUrl(int32_t set, int32_t face, bool veiled = false);
    static std::string BodyUrl(int32_t set);

    PoolType _PoolType() const override { return PoolType::UIMahjong; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

    // Bumped when a new game run starts: views made before it are rebuilt.
    static uint32_t _Generation;

private:
    void Build();
    void Markers(Mahjong::MAHJONG_STATUS status);
    // Plays the effect children a, b, c (those of 0 or more), stops the rest.
    void PlaySys(int32_t a, int32_t b, int32_t c);
    std::shared_ptr<gui::GGraph> _FxGraph, _PengGraph;
    bool reseted_ = false;
    // The face shows its veiled picture (a blocked tile).
    bool _Veiled = false;
    uint32_t lease_ = 0;
    uint32_t gen_ = 0;
};
