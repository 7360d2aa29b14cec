/*
 * Judges a level text in two separate ways. Check looks at the text alone: it unwraps it, splits
 * it into entries, turns character pairs into cells and stops at the first problem with a message.
 * Deals puts the text on a board of its own, has it dealt and tests the resulting faces, without
 * calling Check first.
 */
#include "games/mahjong/model/LevelCheck.h"

#include <map>
#include <vector>

#include "games/mahjong/model/GameData.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/RandomGame.h"
#include "games/mahjong/model/StaticTool.h"

namespace Mahjong {

namespace {

struct Cell {
    int32_t layer, x, y, value;
};

// Outlines in half columns: an aligned tile covers [2x, 2x + 2), a shifted one
// [2x + 1, 2x + 3); every tile covers rows [y, y + 2).
bool Overlap(const Cell& a, const Cell& b) {
    const int32_t ha = 2 * a.x + (a.value == GameData::SHIFTED ? 1 : 0);
    const int32_t hb = 2 * b.x + (b.value == GameData::SHIFTED ? 1 : 0);
    // An aligned tile at x 3 starts at half column 6, a shifted one at x 2 at 5. The distance of 1
    // means both cover half column 6, so they overlap if their rows do too.
    return std::abs(ha - hb) < 2 && std::abs(a.y - b.y) < 2;
}

}  // namespace

std::string LevelCheck::Check(std::string text) {
    if (!StaticTool::UnEncrypt(text)) return "not valid Base64";
    std::vector<std::string> entries(1);
    for (char c : text) {
        if (c == ',')
            entries.emplace_back();
        else
            entries.back().push_back(c);
    }
    if (entries.size() % GameData::kRows != 0) return "entries are not whole layers of 16";
    if (entries.size() > static_cast<size_t>(GameData::kLayers * GameData::kRows)) return "more than 9 layers";
    std::vector<Cell> cells;
    for (size_t j = 0; j < entries.size(); ++j) {
        std::string clean;
        const std::string& e = entries[j];
        for (size_t i = 0; i < e.size(); ++i) {
            // Only the pair \r\n is skipped; a lone \r or \n counts as a stray character.
            if (e[i] == '\r' && i + 1 < e.size() && e[i + 1] == '\n') {
                ++i;
                continue;
            }
            if (e[i] != '0' && e[i] != '1') return "entry " + std::to_string(j) + " holds a stray character";
            clean.push_back(e[i]);
        }
        if (clean.size() % 2 != 0) return "entry " + std::to_string(j) + " has an odd length";
        // The XOR reverses the rows inside a layer and keeps the layer: entry 0 becomes row 15 of
        // layer 0, and entry 17 gives 30, which is row 14 of layer 1.
        const auto rowKey = static_cast<int32_t>(j ^ 15u);
        const int32_t layer = rowKey / GameData::kRows, y = rowKey % GameData::kRows;
        for (size_t i = 0; i < clean.size(); i += 2) {
            const int32_t v = clean[i] == '1' ? GameData::ALIGNED : (clean[i + 1] == '1' ? GameData::SHIFTED : 0);
            if (v == 0) continue;
            const auto x = static_cast<int32_t>(i / 2);
            // A shifted tile reaches half a column into x + 1. Each tile also covers row y + 1, so
            // none may start in the last row.
            const int32_t right = v == GameData::SHIFTED ? x + 1 : x;
            if (right >= GameData::kColumns || y >= GameData::kRows - 1)
                return "a tile leaves the board at layer " + std::to_string(layer) + " x " + std::to_string(x) +
                       " y " + std::to_string(y);
            cells.push_back({layer, x, y, v});
        }
    }
    if (cells.empty()) return "no tiles";
    if (cells.size() % 2 != 0) return "an odd number of tiles";
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            if (cells[a].layer == cells[b].layer && Overlap(cells[a], cells[b]))
                return "tiles overlap at layer " + std::to_string(cells[a].layer) + " x " +
                       std::to_string(cells[a].x) + " y " + std::to_string(cells[a].y);
    return {};
}

bool LevelCheck::Deals(const std::string& text) {
    MahjongData data;
    data._gameData.SetValue(text);
    data.Place();
    if (!RandomGame::Random(data)) return false;
    std::map<int32_t, int32_t> faces;
    for (const MahjongTile& t : data._Queen) {
        if (t._UrlID < 1 || t._UrlID > 42) return false;
        ++faces[t._UrlID];
    }
    for (auto& [face, count] : faces)
        if (count % 2 != 0) return false;
    // An empty board has no odd count and would pass the loop, so it is refused here.
    return !data._Queen.empty();
}

}  // namespace Mahjong
