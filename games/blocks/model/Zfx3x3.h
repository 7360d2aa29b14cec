#pragma once
#include "games/blocks/model/ElsGroupBase.h"

class Zfx3x3 final : public ElsGroupBase {
public:
    // Steps from the anchor, one list per rotation.
    inline static const ElsRotations _allOffset = {
        {{0, 0}, {0, 1}, {0, 1}, {1, 0}, {0, -1}, {0, -1}, {1, 0}, {0, 1}, {0, 1}},
    };

    const ElsRotations& _AllOffset() const override { return _allOffset; }
    int32_t _PoolType() const override { return 13; }
};
