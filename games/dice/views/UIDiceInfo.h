#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

struct DiceInfo;
namespace gui { class GComponent; }

// A moving copy of the piece: back to the piece area, or onto the board.
class UIDiceInfo : public IPool {
public:
    UIDiceInfo();
    ~UIDiceInfo() override;

    // Lays a "_DragCom" out for a piece: the page of its type, the values and marks in its slots.
    static void Layout(const std::shared_ptr<gui::GComponent>& com, const DiceInfo& info);
    static UIDiceInfo* Get(const DiceInfo& info);

    std::shared_ptr<gui::GComponent> _Com;

    // From `from`, shrinking to the piece area's scale, to `to` (screen centres).
    void TweenBack(Vector2 from, Vector2 to, const std::function<void()>& cb);
    void TweenDesk(Vector2 from, Vector2 to, const std::function<void()>& cb);

    PoolType _PoolType() const override { return PoolType::UIDiceInfo; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's component was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    void Finish(const std::function<void()>& cb);
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
