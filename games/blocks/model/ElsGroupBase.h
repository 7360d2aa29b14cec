#pragma once
#include <cstdint>
#include <memory>

#include "games/blocks/model/ElsStep.h"

class ElsBoard;

// A tray piece: one of the twenty shapes, with its colour and current
// rotation. The shape's number is also how the tray stores the piece.
class ElsGroupBase {
public:
    // The number of shapes.
    static constexpr int32_t Zfx_Max = 20;

    int32_t _RotateIndex = 0;
    // True while the piece lies idle in its pool.
    bool _Reseted = false;
    int32_t _ColorIndex = 0;

    virtual ~ElsGroupBase() = default;

    virtual const ElsRotations& _AllOffset() const = 0;
    virtual int32_t _PoolType() const = 0;
    // Whether the piece, in its current rotation, fits with its anchor on the cell.
    virtual bool Confirm(const ElsBoard& board, int32_t x, int32_t y) const;

    const ElsRotation& _OffSet() const { return _AllOffset()[static_cast<size_t>(_RotateIndex)]; }
    int32_t RotationCount() const { return static_cast<int32_t>(_AllOffset().size()); }
    // A new rotation from the engine's random source.
    void RandomRotate();
    int32_t GetOnlyKey() const { return _ColorIndex * 256 + _PoolType() + 1; }

    static int32_t GetColorIndex(int32_t value) { return (value >> 8) & 0xFF; }
    static int32_t GetPoolType(int32_t value) { return (value & 0xFF) - 1; }
    // A new piece of the shape; nothing for a number that names no shape.
    static std::unique_ptr<ElsGroupBase> Create(int32_t type);
    // The shape's weight in the lottery at score s; num is 20 on every call.
    static int32_t RandomValue(int32_t type, int32_t num, int32_t score);
};
