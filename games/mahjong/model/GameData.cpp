/*
 * Turns a level text into cell values and answers which tiles are still on the board. Rows are
 * kept in full in _Data and copied into a flat grid, _cells, with a parallel array of flags,
 * _gone, so that GetID can answer from two array reads. Cells outside that grid go through
 * GetIDSlow and the hash maps. Removal and dealing only mark cells and leave the values alone.
 */
#include "games/mahjong/model/GameData.h"

#include <algorithm>

#include "engine/Log.h"
#include "games/mahjong/model/StaticTool.h"

namespace Mahjong {

GameData::GameData() = default;

bool GameData::SetValue(std::string text) {
    // Decodes the text in place. Its result is checked only after the old level is cleared, so a
    // text that fails leaves an empty board.
    const bool ok0 = StaticTool::UnEncrypt(text);
    _Number = 0;
    _Recycles.clear();
    _gone.fill(0);
    _dealtFar.clear();
    for (auto& [key, row] : _Data) row.clear();
    _cells.fill(0);
    if (!ok0) return false;
    bool ok = true;

    std::vector<std::string_view> entries;
    std::string_view rest = text;
    while (true) {
        size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            entries.push_back(rest);
            break;
        }
        entries.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    size_t count = entries.size();
    if (count % kRows != 0) {
        engine::Log::Error("Mahjong: level text has " + std::to_string(count) +
                           " entries, not whole layers of 16; the missing rows are empty");
        ok = false;
    }
    if (count > static_cast<size_t>(kLayers * kRows)) {
        engine::Log::Error("Mahjong: level text has more than 9 layers; the extra ones are dropped");
        count = kLayers * kRows;
        ok = false;
    }
    for (size_t i = 0; i < count; ++i) {
        // Flips the low four bits, which reverses the rows within each layer: row 0 reads entry 15
        // and row 17 reads entry 30. An index past the end yields an empty row.
        const size_t j = i ^ 15u;
        Add(static_cast<int32_t>(i), j < entries.size() ? entries[j] : std::string_view{});
    }
    return ok;
}

void GameData::Add(int32_t rowKey, std::string_view entry) {
    std::vector<int32_t>& row = _Data[rowKey];
    row.clear();
    std::string clean;
    clean.reserve(entry.size());
    for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '\r' && i + 1 < entry.size() && entry[i + 1] == '\n') {
            ++i;
            continue;
        }
        clean.push_back(entry[i]);
    }
    for (size_t i = 0; i + 1 < clean.size(); i += 2) {
        // Two characters make one cell and the first one wins: 100100 reads as 10, 1, 0. An odd
        // character at the end is ignored.
        int32_t v = clean[i] == '1' ? ALIGNED : (clean[i + 1] == '1' ? SHIFTED : 0);
        row.push_back(v);
        if (v != 0) ++_Number;
    }
    if (rowKey >= 0 && rowKey < kLayers * kRows) {
        const int32_t layer = rowKey / kRows;
        const int32_t y = rowKey % kRows;
        // Short rows are padded with 0, which also wipes old values. Columns past the grid stay in
        // _Data only.
        for (int32_t x = 0; x < kDenseColumns; ++x)
            _cells[Cell(layer, x, y)] = static_cast<int8_t>(x < static_cast<int32_t>(row.size()) ? row[x] : 0);
    }
}

int32_t GameData::GetIDSlow(int32_t layer, int32_t x, int32_t y) const {
    const int32_t key = Key(layer, x, y);
    if (_Recycles.count(key) != 0) return 0;
    if (_dealing && IsDealt(key)) return 0;
    auto it = _Data.find(RowKey(layer, y));
    if (it == _Data.end() || x >= static_cast<int32_t>(it->second.size())) return 0;
    return it->second[x];
}

bool GameData::IsEmptyLayer(int32_t layer) const {
    for (int32_t y = 0; y < kRows; ++y) {
        auto it = _Data.find(RowKey(layer, y));
        if (it == _Data.end()) continue;
        // Asks GetID rather than the row, so removed tiles count as empty, and so do dealt ones
        // while dealing is on.
        for (int32_t x = 0; x < static_cast<int32_t>(it->second.size()); ++x)
            if (GetID(layer, x, y) != 0) return false;
    }
    return true;
}

void GameData::Recycle(int32_t layer, int32_t x, int32_t y) {
    const int32_t key = Key(layer, x, y);
    _Recycles.emplace(key, key);
    // GetID looks only at this flag for cells in the grid, so it must be set along with the map
    // entry.
    if (layer >= 0 && layer < kLayers && x >= 0 && x < kDenseColumns && y >= 0 && y < kRows)
        _gone[Cell(layer, x, y)] |= kRecycled;
}

void GameData::SetDealt(int32_t layer, int32_t x, int32_t y, bool dealt) {
    if (layer >= 0 && layer < kLayers && x >= 0 && x < kDenseColumns && y >= 0 && y < kRows) {
        uint8_t& g = _gone[Cell(layer, x, y)];
        // Touches the dealt bit alone; undoing a deal does not bring back a recycled tile.
        g = dealt ? (g | kDealt) : (g & ~kDealt);
        return;
    }
    if (dealt)
        _dealtFar[Key(layer, x, y)] = true;
    else
        _dealtFar.erase(Key(layer, x, y));
}

bool GameData::IsDealt(int32_t key) const {
    // Reverses Key: 20507 gives layer 2, x 5, y 7. This holds only while x and y are below 100.
    const int32_t layer = key / 10000, x = (key / 100) % 100, y = key % 100;
    if (layer >= 0 && layer < kLayers && x >= 0 && x < kDenseColumns && y >= 0 && y < kRows)
        return (_gone[Cell(layer, x, y)] & kDealt) != 0;
    return _dealtFar.count(key) != 0;
}

}  // namespace Mahjong
