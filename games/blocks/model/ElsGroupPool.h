#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/blocks/model/ElsGroupBase.h"

// Idle pieces by shape. A returned piece keeps its colour and rotation, so a
// piece taken again without a new rotation shows the one it had last.
class ElsGroupPool {
public:
    // An idle piece of the shape, oldest first, or a new one (rotation 0);
    // nothing for a number that names no shape.
    ElsGroupBase* Get(int32_t type);
    // Takes a piece back; a piece already idle is not queued twice.
    void Put(ElsGroupBase* piece);
    int32_t IdleCount(int32_t type) const;

private:
    std::vector<std::unique_ptr<ElsGroupBase>> _All;
    std::array<std::vector<ElsGroupBase*>, ElsGroupBase::Zfx_Max> _Idle;
};
