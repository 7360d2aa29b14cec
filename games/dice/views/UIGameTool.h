#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui { class GButton; }

// The icon of a chosen tool flying from the tool window to the piece area.
class UIGameTool : public IPool {
public:
    UIGameTool();
    ~UIGameTool() override;

    // The piece area's screen point, recorded when the dice window is built.
    static Vector2 _Target;

    // x, y: screen point to start from; tool 1 to 3.
    static UIGameTool* Get(float x, float y, int32_t tool);

    std::shared_ptr<gui::GButton> _Com;

    PoolType _PoolType() const override { return PoolType::UIGameTool; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Made on the first flight, and again once the window's package was rebuilt.
    void Make();
    void Fly(float x, float y, int32_t tool);
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
