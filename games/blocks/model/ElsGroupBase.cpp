/*
 * Builds tray pieces from their shape number, turns them at random and weighs the shapes for the
 * lottery by score. The shape number ties these together: Create and RandomValue switch on the
 * same numbers, and the tray stores them. Whether a piece fits is left to the board, which gets
 * the steps of the current rotation.
 */
#include "games/blocks/model/ElsGroupBase.h"

#include "engine/Random.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/Zfx010x111x010.h"
#include "games/blocks/model/Zfx011x110.h"
#include "games/blocks/model/Zfx011x110s.h"
#include "games/blocks/model/Zfx10x4.h"
#include "games/blocks/model/Zfx1_1.h"
#include "games/blocks/model/Zfx1x2.h"
#include "games/blocks/model/Zfx1x2_1.h"
#include "games/blocks/model/Zfx1x2_1_1.h"
#include "games/blocks/model/Zfx1x3.h"
#include "games/blocks/model/Zfx1x3_1_1.h"
#include "games/blocks/model/Zfx1x4.h"
#include "games/blocks/model/Zfx1x5.h"
#include "games/blocks/model/Zfx2x1_1_1.h"
#include "games/blocks/model/Zfx2x2.h"
#include "games/blocks/model/Zfx3x1_1_1.h"
#include "games/blocks/model/Zfx3x3.h"
#include "games/blocks/model/Zfx_100x111x001.h"
#include "games/blocks/model/Zfx_11x10x10x10.h"
#include "games/blocks/model/Zfx_T.h"
#include "games/blocks/model/Zfx_T2.h"

bool ElsGroupBase::Confirm(const ElsBoard& board, int32_t x, int32_t y) const { return board.Fits(_OffSet(), x, y); }

// The upper bound is exclusive, so the result is always a valid index into _AllOffset(). The draw
// may return the rotation the piece already has, and a shape with one rotation stays at 0.
void ElsGroupBase::RandomRotate() { _RotateIndex = engine::Random::Range(0, RotationCount()); }

// Each number must match the _PoolType() of the class it creates, because GetOnlyKey stores that
// value and GetPoolType hands it back. Renumbering would turn stored pieces into other shapes. A
// stored 0 decodes to -1 and ends in the default branch, so callers must expect a null pointer.
std::unique_ptr<ElsGroupBase> ElsGroupBase::Create(int32_t type) {
    switch (type) {
        case 0: return std::make_unique<Zfx1_1>();
        case 1: return std::make_unique<Zfx1x2>();
        case 2: return std::make_unique<Zfx1x2_1>();
        case 3: return std::make_unique<Zfx1x3>();
        case 4: return std::make_unique<Zfx1x4>();
        case 5: return std::make_unique<Zfx1x5>();
        case 6: return std::make_unique<Zfx1x2_1_1>();
        case 7: return std::make_unique<Zfx2x1_1_1>();
        case 8: return std::make_unique<Zfx2x2>();
        case 9: return std::make_unique<Zfx1x3_1_1>();
        case 10: return std::make_unique<Zfx3x1_1_1>();
        case 11: return std::make_unique<Zfx011x110>();
        case 12: return std::make_unique<Zfx011x110s>();
        case 13: return std::make_unique<Zfx3x3>();
        case 14: return std::make_unique<Zfx_T>();
        case 15: return std::make_unique<Zfx_T2>();
        case 16: return std::make_unique<Zfx_100x111x001>();
        case 17: return std::make_unique<Zfx_11x10x10x10>();
        case 18: return std::make_unique<Zfx10x4>();
        case 19: return std::make_unique<Zfx010x111x010>();
        default: return nullptr;
    }
}

int32_t ElsGroupBase::RandomValue(int32_t type, int32_t num, int32_t s) {
    // Three units in single precision, scaled and truncated: 0.75 * 50 is 37.
    const float u1 = 1000.0f / static_cast<float>(num);
    // With num = 20 the three units are 50, 100 and 200. num is a divisor and must not be 0.
    const float u2 = 2000.0f / static_cast<float>(num);
    const float u4 = 4000.0f / static_cast<float>(num);
    float w;
    // A weight of 0 keeps a shape out until its score is reached, while several early shapes
    // become rarer instead: type 5 falls from 300 to 50 at 5000. The weights don't add up to a
    // fixed total, so a draw has to sum them for the current score.
    switch (type) {
        case 0: w = s < 1000 ? 0.0f : u1; break;
        case 1: w = u2; break;
        case 2: w = u4 * 3.0f; break;
        case 3: w = s < 10000 ? u2 * 3.0f : u2; break;
        case 4: w = s < 8000 ? u2 * 3.0f : u2; break;
        case 5: w = s < 5000 ? u2 * 3.0f : u1; break;
        case 6:
        case 7: w = s < 3000 ? 0.0f : u4; break;
        case 8: w = s < 5000 ? u1 * 1.5f : u1 * 0.75f; break;
        // The one limit that is inclusive: at exactly 2000 the weight is still 0, and 2001 is the
        // first score that gives 100.
        case 9: w = s <= 2000 ? 0.0f : u2; break;
        case 10: w = u2; break;
        case 11:
        case 12: w = s < 15000 ? 0.0f : u2; break;
        case 13: w = s < 6000 ? u1 * 1.5f : u1 * 0.75f; break;
        case 14: w = s < 11000 ? 0.0f : u4; break;
        case 15: w = s < 20000 ? 0.0f : u4; break;
        case 16: w = s < 25000 ? 0.0f : u4; break;
        case 17:
        case 18: w = s < 30000 ? 0.0f : u4; break;
        case 19: w = s < 35000 ? 0.0f : u1; break;
        // A number that names no shape weighs 1 at any score.
        default: return 1;
    }
    return static_cast<int32_t>(w);
}
