#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/mahjong/model/MahjongData.h"

namespace Mahjong {

// Writes small level texts for the tests: tiles by layer, column, row and
// alignment (10 or 1), in the shipped format.
struct TestLevel {
    struct Tile {
        int32_t layer, x, y, value;
    };
    std::vector<Tile> tiles;

    TestLevel& Add(int32_t layer, int32_t x, int32_t y, int32_t value = 10) {
        tiles.push_back({layer, x, y, value});
        return *this;
    }

    std::string Text() const {
        int32_t layers = 1;
        for (const Tile& t : tiles) layers = std::max(layers, t.layer + 1);
        std::vector<std::string> rows(static_cast<size_t>(layers * 16));
        for (const Tile& t : tiles) {
            std::string& row = rows[static_cast<size_t>(t.layer * 16 + t.y)];
            if (row.size() < static_cast<size_t>(2 * t.x + 2)) row.resize(static_cast<size_t>(2 * t.x + 2), '0');
            row[static_cast<size_t>(2 * t.x)] = t.value == 10 ? '1' : '0';
            row[static_cast<size_t>(2 * t.x + 1)] = t.value == 1 ? '1' : '0';
        }
        std::string text;
        for (size_t j = 0; j < rows.size(); ++j) {
            if (j > 0) text += ',';
            text += rows[j ^ 15u];
        }
        return text;
    }

    // A board read and placed, faces not dealt.
    void Load(MahjongData& data) const {
        data.ResetGame();
        data._gameData.SetValue(Text());
        data.Place();
        for (MahjongTile& t : data._Queen) data.SetStatus(t);
    }
};

}  // namespace Mahjong
