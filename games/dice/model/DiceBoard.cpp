/*
 * Stores the dice in a flat array of optional cells and answers questions about them: what fits
 * where, which dice touch, how much room is left. Outside keys go through IsCell before they
 * become an array slot, so an off-board key reads as "no die" instead of indexing out of range.
 * The scans walk the array from front to back, which is column order, so their results come out in
 * the same order for the same board.
 */
#include "games/dice/model/DiceBoard.h"

#include <set>

namespace Dice {

bool DiceBoard::IsCell(int32_t key) {
    // Needed before the split: -1 gives x = 0 and y = -1, which would pass both upper-bound tests
    // below.
    if (key < 0) return false;
    int32_t x = key / 100, y = key % 100;
    return x < kSide && y < kSide;
}

std::array<int32_t, 4> DiceBoard::Neighbours(int32_t key) {
    int32_t x = key / 100, y = key % 100;
    return {y > 0 ? key - 1 : -1, y < kSide - 1 ? key + 1 : -1, x > 0 ? key - 100 : -1,
            x < kSide - 1 ? key + 100 : -1};
}

// The pointer looks into the board's own storage, so copy the die before a SetValue or RemoveKey
// on that cell if it is needed afterwards.
const BoardDie* DiceBoard::TryGetValue(int32_t key) const {
    if (!IsCell(key)) return nullptr;
    const auto& c = _Cells[static_cast<size_t>(Slot(key))];
    return c ? &*c : nullptr;
}

bool DiceBoard::Add(int32_t key, const BoardDie& die) {
    if (!InDeskA(key)) return false;
    BoardDie d = die;
    // The stored key must match the cell, whatever key the caller's copy carried.
    d._Key = key;
    _Cells[static_cast<size_t>(Slot(key))] = d;
    return true;
}

bool DiceBoard::RemoveKey(int32_t key) {
    if (!ContainsKey(key)) return false;
    _Cells[static_cast<size_t>(Slot(key))].reset();
    return true;
}

void DiceBoard::SetValue(int32_t key, int32_t value, SUPER_DICE mark, float now) {
    if (!IsCell(key)) return;
    _Cells[static_cast<size_t>(Slot(key))] = BoardDie{key, value, mark, now};
}

void DiceBoard::Clear() {
    for (auto& c : _Cells) c.reset();
}

bool DiceBoard::InDeskA(int32_t key) const { return IsCell(key) && !ContainsKey(key); }

bool DiceBoard::CanPlace(bool single, int32_t keyA, int32_t keyB) const {
    if (single) return InDeskA(keyA);
    return keyA != keyB && InDeskAB(keyA, keyB);
}

int32_t DiceBoard::GetMaxKey(int32_t value, int32_t excluded) const {
    for (const auto& c : _Cells)
        if (c && c->_ID == value && c->_Key != excluded) return c->_Key;
    return -1;
}

std::vector<int32_t> DiceBoard::Keys() const {
    std::vector<int32_t> keys;
    for (const auto& c : _Cells)
        if (c) keys.push_back(c->_Key);
    return keys;
}

std::vector<BoardDie> DiceBoard::Dice() const {
    std::vector<BoardDie> dice;
    for (const auto& c : _Cells)
        if (c) dice.push_back(*c);
    return dice;
}

int32_t DiceBoard::Count() const {
    int32_t n = 0;
    for (const auto& c : _Cells) n += c ? 1 : 0;
    return n;
}

bool DiceBoard::HasMark(SUPER_DICE mark) const {
    for (const auto& c : _Cells)
        if (c && c->_SUPER_TYPE == mark) return true;
    return false;
}

// If the starting cell itself holds `value`, mark it visited beforehand, or the walk returns to it
// through a neighbour and appends it.
void DiceBoard::Connected(int32_t key, int32_t value, std::array<bool, kCells>& visited,
                          std::vector<int32_t>& out) const {
    for (int32_t n : Neighbours(key)) {
        const BoardDie* d = TryGetValue(n);
        if (!d || d->_ID != value || visited[static_cast<size_t>(Slot(n))]) continue;
        // Marked before descending, so two touching dice cannot send the walk back and forth; the
        // depth stays within the number of cells.
        visited[static_cast<size_t>(Slot(n))] = true;
        out.push_back(n);
        Connected(n, value, visited, out);
    }
}

BoardSummary DiceBoard::RefreshGrid() const {
    // The empty count starts at 0, unlike the struct's default of 25, because the loop adds each
    // free cell itself.
    BoardSummary s{0, 0, 1};
    // Off-board keys of a plus shape count too, as the greedy count always had it.
    std::set<int32_t> used;
    for (int32_t x = 0; x < kSide; ++x) {
        for (int32_t y = 0; y < kSide; ++y) {
            int32_t key = Key(x, y);
            if (const BoardDie* d = TryGetValue(key)) {
                if (d->_ID <= kMaxValue && d->_ID > s._MaxID) s._MaxID = d->_ID;
                continue;
            }
            ++s._EmptyGrid;
            bool freeNeighbour = false;
            for (int32_t n : Neighbours(key))
                if (n >= 0 && !ContainsKey(n)) freeNeighbour = true;
            if (!freeNeighbour) continue;
            // A free cell with a free neighbour claims its whole plus shape. On an empty board
            // cell 0 claims 0, 1 and 100, so 1 and 2 clash and cell 3 is the next place counted.
            const std::array<int32_t, 5> plus{key, key - 100, key + 100, key - 1, key + 1};
            bool clash = false;
            for (int32_t k : plus) clash = clash || used.count(k) > 0;
            if (clash) continue;
            used.insert(plus.begin(), plus.end());
            ++s._DoubleEmptyGrid;
        }
    }
    return s;
}

}  // namespace Dice
