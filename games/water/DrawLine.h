#pragma once
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"
#include "gui/GuiTypes.h"

namespace gui {
class GComponent;
class GGraph;
}  // namespace gui

namespace WaterSort {

// The stream of a pour: a straight band of the poured colour with rounded
// ends, from the source's lip down into the target.
class DrawLine : public IPool {
public:
    static DrawLine* Get(const std::shared_ptr<gui::GComponent>& root, Vector2 from, Vector2 to, float width,
                         gui::Color colour);

    std::shared_ptr<gui::GGraph> _GG;

    PoolType _PoolType() const override { return PoolType::DrawLine; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    bool reseted_ = false;
};

}  // namespace WaterSort
