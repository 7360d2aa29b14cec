#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"

namespace gui { class GComponent; }

// A bare die face on the UI root, for whoever needs a die outside the board.
class SimpleUIDice : public IPool {
public:
    SimpleUIDice();
    ~SimpleUIDice() override;

    // Takes one from its pool, shown with the value's face.
    static SimpleUIDice* Get(int32_t value);

    std::shared_ptr<gui::GComponent> _Com;

    void SetValue(int32_t value);

    PoolType _PoolType() const override { return PoolType::SimpleUIDice; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's package was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    bool reseted_ = false;
};
