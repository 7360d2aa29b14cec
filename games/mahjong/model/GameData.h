#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mahjong {

// The cells of a level: up to nine layers of 16 rows, each row a list of cell
// values (0 empty, 10 a tile on its column, 1 a tile shifted half a tile right),
// and the tiles removed so far.
class GameData {
public:
    static constexpr int32_t kLayers = 9;
    static constexpr int32_t kColumns = 18;
    static constexpr int32_t kRows = 16;
    static constexpr int32_t ALIGNED = 10;
    static constexpr int32_t SHIFTED = 1;

    static constexpr int32_t Key(int32_t layer, int32_t x, int32_t y) { return layer * 10000 + x * 100 + y; }
    static constexpr int32_t RowKey(int32_t layer, int32_t y) { return layer * 16 + y; }

    // Row key to the cell values of that row, column 0 first.
    std::map<int32_t, std::vector<int32_t>> _Data;
    // Tiles of the level as read; removals leave it alone.
    int32_t _Number = 0;
    // Tile key to itself for every tile removed in this level.
    std::unordered_map<int32_t, int32_t> _Recycles;

    GameData();

    // Reads a level text. A malformed text is logged and read as far as it
    // makes sense: missing entries are empty rows, groups past the ninth layer
    // are dropped, bad Base64 gives an empty board. Answers false when it was
    // malformed in one of these ways.
    bool SetValue(std::string text);
    // Refills one row from an entry of the level text.
    void Add(int32_t rowKey, std::string_view entry);

    // The cell value; 0 outside the board, for removed tiles and, while a deal
    // runs, for the tiles it has paired.
    int32_t GetID(int32_t layer, int32_t x, int32_t y) const {
        if (layer < 0 || x < 0 || y < 0 || y >= kRows) return 0;
        if (layer < kLayers && x < kDenseColumns) {
            const size_t i = Cell(layer, x, y);
            const uint8_t gone = _gone[i];
            if (gone != 0 && ((gone & kRecycled) != 0 || _dealing)) return 0;
            return _cells[i];
        }
        return GetIDSlow(layer, x, y);
    }
    bool IsEmptyLayer(int32_t layer) const;
    // Marks a tile removed; a second call for the same tile changes nothing.
    void Recycle(int32_t layer, int32_t x, int32_t y);

    // The deal's overlay: paired tiles count as removed while dealing is on.
    void SetDealing(bool on) { _dealing = on; }
    void SetDealt(int32_t layer, int32_t x, int32_t y, bool dealt);
    bool IsDealt(int32_t key) const;

private:
    // Column 18 is kept too: tiles of column 17 look at it.
    static constexpr int32_t kDenseColumns = kColumns + 2;
    static constexpr uint8_t kRecycled = 1;
    static constexpr uint8_t kDealt = 2;
    static constexpr size_t Cell(int32_t layer, int32_t x, int32_t y) {
        return static_cast<size_t>((layer * kRows + y) * kDenseColumns + x);
    }
    int32_t GetIDSlow(int32_t layer, int32_t x, int32_t y) const;

    std::array<int8_t, kLayers * kRows * kDenseColumns> _cells{};
    std::array<uint8_t, kLayers * kRows * kDenseColumns> _gone{};
    // Dealt tiles outside the dense grid (malformed long rows).
    std::unordered_map<int32_t, bool> _dealtFar;
    bool _dealing = false;
};

}  // namespace Mahjong
