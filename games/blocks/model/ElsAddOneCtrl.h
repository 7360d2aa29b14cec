#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "games/blocks/model/ElsGameOverResult.h"
#include "games/blocks/model/ElsRandom.h"

class ElsBoard;
class ElsGroupBase;
class ElsGroupPool;

// The tray: slots 0..2 take dealt pieces, slot 3 is the storage box. Pieces
// are taken from and returned to the pool; the tray only points at them.
class ElsAddOneCtrl {
public:
    static constexpr int32_t kSlots = 4;
    static constexpr int32_t kStorage = 3;
    // Redraws shared by one deal to find pieces that fit.
    static constexpr int32_t kRedrawBudget = 200;

    // Stored key of a slot: "ElsGroups_{slot}".
    static std::string SlotKey(int32_t slot) { return "ElsGroups_" + std::to_string(slot); }
    // Stored rotation of a slot's piece: "ElsGroupsRotate_{slot}".
    static std::string RotateKey(int32_t slot) { return "ElsGroupsRotate_" + std::to_string(slot); }

    std::array<ElsGroupBase*, kSlots> _Groups{};
    ElsRandom _RandomMgr;
    // Receives every slot value to store (colour * 256 + shape + 1, 0 empty).
    std::function<void(int32_t slot, int32_t value)> _Store;
    // Receives the rotation of every stored piece.
    std::function<void(int32_t slot, int32_t rotation)> _StoreRotate;

    explicit ElsAddOneCtrl(ElsGroupPool& pool) : _RandomMgr(pool), _Pool(&pool) {}

    // Restores the slots from their stored values and rotations; values
    // outside the format leave the slot empty, a rotation outside the shape's
    // is rotation 0. The pieces held before go back to the pool first.
    void InitButtom(const std::array<int32_t, kSlots>& stored, const std::array<int32_t, kSlots>& rotations = {});
    // Whether a stored slot value names a piece (0, an empty slot, does not).
    static bool ValidValue(int32_t v);
    // Uses a slot (slot >= 0) and deals when slots 0..2 are all empty. True
    // when the tray's views are to be rebuilt. `score` is the current score.
    bool RefashButtom(int32_t slot, const ElsBoard& board, int32_t score);
    // The tick's deal: nothing unless slots 0..2 are all empty.
    bool OnUpdate(const ElsBoard& board, int32_t score) { return RefashButtom(-1, board, score); }
    bool NeedRefashNewGroup() const;
    // Returns the slot's piece to the pool and stores the slot as empty.
    void ResetSingle(int32_t slot);
    void Reset(int32_t n);
    // Moves a piece between slots (into the storage box), storing both.
    void OnSwitchButtom(int32_t from, int32_t to);
    // The revive tray: three single cells in random colours, not stored.
    void Get3Block();
    // A tutorial tray of the given shapes, not stored.
    void Get3Block(const std::array<int32_t, 3>& types);
    // 1 when the piece fits at some anchor in its rotation, else -1.
    static int32_t CheckCanPush(const ElsGroupBase& piece, const ElsBoard& board);

    // The no-move test. `pushD`: the storage box can be paid for (or the
    // tutorial runs); `boxShown`: the storage box takes pieces.
    ElsGameOverResult GameOver(const ElsBoard& board, bool pushD, bool boxShown) const;

private:
    void Store(int32_t slot, int32_t value) {
        if (_Store) _Store(slot, value);
    }
    void StorePiece(int32_t slot, const ElsGroupBase& piece);
    static bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kSlots; }

    ElsGroupPool* _Pool;
};
