#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"

namespace gui {
class Controller;
class GComponent;
}  // namespace gui

// One board cell of the level-pack block mode: component "unitBlock" of
// package "Game", its "root" child scaled from a 30-pixel design to the
// cell size, with a star mark, a colour and a shadow page.
class BlockUnitZFX : public IPool {
public:
    BlockUnitZFX();

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<gui::GComponent> _Child;
    std::shared_ptr<gui::Controller> _star;
    std::shared_ptr<gui::Controller> colors;
    std::shared_ptr<gui::Controller> shadows;
    int32_t _Num = 0;
    std::shared_ptr<gui::GComponent> _Root;
    float _SIZE = 30;

    static BlockUnitZFX* Get();
    void SetValue(const std::shared_ptr<gui::GComponent>& root, int32_t n, float size, int32_t index);
    void SetXY(float x, float y);
    void SetStar();
    void SetColor(int32_t i);
    void SetShadow(int32_t i);
    int32_t GetColor() const;
    // A pooled copy under parent at this cell's place, in the copy colour.
    BlockUnitZFX* Clone(const std::shared_ptr<gui::GComponent>& parent);

    PoolType _PoolType() const override { return PoolType::BlockUnitZFX; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool v) override { reseted_ = v; }

private:
    bool reseted_ = false;
};
