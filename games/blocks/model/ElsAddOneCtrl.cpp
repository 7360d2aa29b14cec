/*
 * Manages the four piece slots: restoring them, dealing new pieces, moving one to storage and
 * judging whether a move is left. Pieces are borrowed from _Pool, so a replaced piece goes back
 * there before its pointer is dropped. Dealing, resetting and moving report slot values through
 * the _Store and _StoreRotate callbacks, while InitButtom writes nothing back. RefashButtom is the
 * main path: it frees the used slot, then deals once slots 0 to 2 are empty.
 */
#include "games/blocks/model/ElsAddOneCtrl.h"

#include <vector>

#include "engine/Log.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGroupPool.h"
#include "games/blocks/model/ElsParams.h"

bool ElsAddOneCtrl::ValidValue(int32_t v) {
    // Takes a value apart as colour * 256 + shape + 1: 783 is 3 * 256 + 15, so shape 14 in colour
    // 3. A low byte of 0, as in 256, gives shape -1 and is refused.
    if (v <= 0 || v > 0xFFFF) return false;
    const int32_t type = ElsGroupBase::GetPoolType(v);
    return type >= 0 && type < ElsGroupBase::Zfx_Max && ElsGroupBase::GetColorIndex(v) < ElsParams::_ColorMax;
}

void ElsAddOneCtrl::InitButtom(const std::array<int32_t, kSlots>& stored, const std::array<int32_t, kSlots>& rotations) {
    // The pieces shown until now go back first, so a restore never leaves
    // one lent out twice and the pool hands out what it holds.
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        _Pool->Put(_Groups[slot]);
        _Groups[slot] = nullptr;
    }
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const int32_t v = stored[slot];
        if (v == 0) continue;
        if (!ValidValue(v)) {
            engine::Log::Warning("Blocks: stored " + SlotKey(slot) + " = " + std::to_string(v) +
                                 " is not a piece of the palette; the slot stays empty");
            continue;
        }
        ElsGroupBase* piece = _Pool->Get(ElsGroupBase::GetPoolType(v));
        piece->_ColorIndex = ElsGroupBase::GetColorIndex(v);
        int32_t rot = rotations[slot];
        if (rot < 0 || rot >= piece->RotationCount()) {
            engine::Log::Warning("Blocks: stored " + RotateKey(slot) + " = " + std::to_string(rot) +
                                 " is not a rotation of the piece; rotation 0 is used");
            rot = 0;
        }
        piece->_RotateIndex = rot;
        _Groups[slot] = piece;
    }
}

void ElsAddOneCtrl::StorePiece(int32_t slot, const ElsGroupBase& piece) {
    Store(slot, piece.GetOnlyKey());
    if (_StoreRotate) _StoreRotate(slot, piece._RotateIndex);
}

bool ElsAddOneCtrl::NeedRefashNewGroup() const {
    return _Groups[0] == nullptr && _Groups[1] == nullptr && _Groups[2] == nullptr;
}

bool ElsAddOneCtrl::RefashButtom(int32_t slot, const ElsBoard& board, int32_t score) {
    if (slot >= 0) {
        ResetSingle(slot);
        if (!NeedRefashNewGroup()) return true;
    } else if (!NeedRefashNewGroup()) {
        return false;
    }
    // The budget spans the whole deal: if slot 0 uses all 200 redraws, slot 1 keeps its first draw
    // whether or not it fits. Slot 2 is never redrawn, so it may hold a piece with no place on the
    // board.
    int32_t redraws = 0;
    for (int32_t j = 0; j < 3; ++j) {
        ElsGroupBase* piece = _RandomMgr.Random(score);
        // Slots 0 and 1 are redrawn until they fit, within one shared budget.
        while (redraws < kRedrawBudget && j != 2 && CheckCanPush(*piece, board) != 1) {
            _Pool->Put(piece);
            piece = _RandomMgr.Random(score);
            ++redraws;
        }
        _Groups[j] = piece;
        StorePiece(j, *piece);
    }
    return true;
}

void ElsAddOneCtrl::ResetSingle(int32_t slot) {
    if (!ValidSlot(slot)) return;
    _Pool->Put(_Groups[slot]);
    _Groups[slot] = nullptr;
    Store(slot, 0);
}

void ElsAddOneCtrl::Reset(int32_t n) {
    for (int32_t slot = 0; slot < n && slot < kSlots; ++slot) ResetSingle(slot);
}

void ElsAddOneCtrl::OnSwitchButtom(int32_t from, int32_t to) {
    // Equal slots must be refused: the piece would go back to the pool and its slot would then be
    // set to null.
    if (!ValidSlot(from) || !ValidSlot(to) || from == to || !_Groups[from]) {
        engine::Log::Warning("Blocks: no piece to move from slot " + std::to_string(from) + " to slot " +
                             std::to_string(to));
        return;
    }
    _Pool->Put(_Groups[to]);
    _Groups[to] = _Groups[from];
    _Groups[from] = nullptr;
    Store(from, 0);
    StorePiece(to, *_Groups[to]);
}

void ElsAddOneCtrl::Get3Block() {
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (_Groups[slot]) ResetSingle(slot);
        _Groups[slot] = _RandomMgr.GetOne();
    }
}

void ElsAddOneCtrl::Get3Block(const std::array<int32_t, 3>& types) {
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (_Groups[slot]) ResetSingle(slot);
        _Groups[slot] = _RandomMgr.Get(types[slot]);
    }
}

int32_t ElsAddOneCtrl::CheckCanPush(const ElsGroupBase& piece, const ElsBoard& board) {
    return board.FirstFit(piece._OffSet()) ? 1 : -1;
}

ElsGameOverResult ElsAddOneCtrl::GameOver(const ElsBoard& board, bool pushD, bool boxShown) const {
    ElsGameOverResult r;
    bool anyDealt = false;
    // Each empty or stuck dealt slot adds 1 and each fitting piece subtracts 1; an empty storage
    // slot adds nothing. So 3 means no dealt piece fits and storage is empty, and 4 means the
    // stored piece is stuck as well. Three stuck pieces with a fitting stored one give 3 - 1 = 2,
    // which is not over.
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const ElsGroupBase* piece = _Groups[slot];
        if (!piece) {
            if (slot != kStorage) {
                ++r.count;
            } else if (r.count == 3 && r.stuckSlot >= 0 && pushD && boxShown) {
                // Storage is visited last, so the count of the dealt slots is complete here and
                // stuckSlot is the highest stuck one.
                r.demoSlot = r.stuckSlot;
            }
            continue;
        }
        if (slot != kStorage) anyDealt = true;
        if (CheckCanPush(*piece, board) == 1) {
            --r.count;
            r.fits[slot] = true;
        } else {
            ++r.count;
            r.stuck[slot] = true;
            r.stuckSlot = slot;
        }
    }
    // anyDealt keeps a tray that waits for its deal from ending the game, since three empty slots
    // also count 3.
    r.over = anyDealt && (r.count == 4 || (r.count == 3 && !pushD));
    return r;
}
