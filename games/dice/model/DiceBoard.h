#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/dice/model/BoardDie.h"
#include "games/dice/model/BoardSummary.h"

namespace Dice {

// The 5x5 board. A cell key is X * 100 + Y (X the column from the left, Y the
// row from the top). Dice are visited column by column, top to bottom, which
// is the board's one order for every scan and every save.
class DiceBoard {
public:
    static constexpr int32_t kSide = 5;
    static constexpr int32_t kCells = kSide * kSide;
    // Values above this are tool dice: they never score or merge.
    static constexpr int32_t kMaxValue = 7;

    static bool IsCell(int32_t key);
    static int32_t Key(int32_t x, int32_t y) { return x * 100 + y; }
    // The neighbours up, down, left, right; -1 where the board ends.
    static std::array<int32_t, 4> Neighbours(int32_t key);

    const BoardDie* TryGetValue(int32_t key) const;
    bool ContainsKey(int32_t key) const { return TryGetValue(key) != nullptr; }
    // Adds only onto a free cell.
    bool Add(int32_t key, const BoardDie& die);
    bool RemoveKey(int32_t key);
    // Places a die on the cell (replacing any die there) and stamps its time.
    void SetValue(int32_t key, int32_t value, SUPER_DICE mark, float now);
    void Clear();

    // A cell of the board that holds no die.
    bool InDeskA(int32_t key) const;
    bool InDeskAB(int32_t a, int32_t b) const { return InDeskA(a) && InDeskA(b); }
    // Where a piece may land: a free cell, or two distinct free cells for a pair.
    bool CanPlace(bool single, int32_t keyA, int32_t keyB) const;

    // The first die of this value on another cell than `excluded`; -1 if none.
    int32_t GetMaxKey(int32_t value, int32_t excluded) const;
    std::vector<int32_t> Keys() const;
    std::vector<BoardDie> Dice() const;
    int32_t Count() const;
    bool HasMark(SUPER_DICE mark) const;

    // Depth-first walk from the neighbours of `key` (up, down, left, right,
    // descending at once) over dice of `value` not yet visited; each is marked
    // and appended. The cell itself is left alone.
    void Connected(int32_t key, int32_t value, std::array<bool, kCells>& visited, std::vector<int32_t>& out) const;

    BoardSummary RefreshGrid() const;

private:
    static int32_t Slot(int32_t key) { return (key / 100) * kSide + key % 100; }
    std::array<std::optional<BoardDie>, kCells> _Cells;
};

}  // namespace Dice
