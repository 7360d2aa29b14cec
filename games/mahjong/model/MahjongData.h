#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/mahjong/model/GAME_STATUS.h"
#include "games/mahjong/model/GameData.h"
#include "games/mahjong/model/MahjongTap.h"
#include "games/mahjong/model/MahjongTile.h"

namespace Mahjong {

// The board of one level: the cells, the tiles in placement order, the
// selection, matching and the two checks that end a level. What the game
// window must show or send is reported through the hooks below.
class MahjongData {
public:
    static constexpr const char* _NormalPath = "cfg/NormalLevels/";
    static constexpr const char* _DailyPath = "cfg/DailyLevels/";
    static constexpr const char* _GuidePath = "cfg/GuideLevels/";

    // The game's one board, made on first use.
    static MahjongData& _Inst();

    GameData _gameData;
    GameData& _GameData() { return _gameData; }
    // The tiles in the order they were requested, which is the placement order.
    // Removed tiles stay (HIDE) until the level is reset.
    std::deque<MahjongTile> _Queen;
    MahjongTile* _Select = nullptr;
    // Per layer, tile keys in drawing order (later ones drawn above).
    std::array<std::vector<int32_t>, GameData::kLayers> _DrawOrder;
    // Every tile is removed.
    bool _Win = false;

    // A pair left the board (the tapped or first tile's key, then the other's).
    std::function<void(int32_t, int32_t)> _OnPeng;
    // One tile is left that nothing can match: the result window opens.
    std::function<void()> _OnGameError;
    // Tiles are left but no free pair: the shuffle offer opens.
    std::function<void()> _OnNoMove;
    // The last tile went.
    std::function<void()> _OnWin;

    // Resets, then reads the level of that mode from its resource. A missing
    // resource is logged and gives an empty board; answers whether it was read.
    bool SetIndex(GAME_STATUS mode, int32_t level);
    static std::string LevelPath(GAME_STATUS mode, int32_t level);
    void ResetGame();

    // The tile under that position, made (and queued) when there is none.
    MahjongTile& Get(int32_t layer, int32_t x, int32_t y);
    MahjongTile& GetKey(int32_t key);
    // The tile under that position, or null; never makes one.
    MahjongTile* Find(int32_t layer, int32_t x, int32_t y);
    MahjongTile* FindKey(int32_t key);

    // Places every tile of layers 0..8 and fills _Queen and _DrawOrder.
    void Place();
    void Refresh(int32_t layer);

    int32_t GetID(int32_t layer, int32_t x, int32_t y) const { return _gameData.GetID(layer, x, y); }
    bool IsEmptyLayer(int32_t layer) const { return _gameData.IsEmptyLayer(layer); }

    // True when the tile is blocked.
    bool _IsOcclude(const MahjongTile& tile) const;
    // The tiles that hold this one in place, on the layer above and both sides.
    std::vector<int32_t> Relation(const MahjongTile& tile) const;
    // GRAY when blocked, else NONE; removed tiles stay removed.
    void SetStatus(MahjongTile& tile) const;

    MahjongTap _ClickMahjong(int32_t key);
    // Layer -1 deselects.
    void SelectMahjong(int32_t layer, int32_t x, int32_t y);
    void SetSelectNull();
    void SetHintNull();
    bool GameError();
    void GameStep();

    // Pixel geometry of the design screen.
    static constexpr float kTileWidth = 95.0f;
    static constexpr float kHalfWidth = 47.5f;
    static constexpr float kRowPitch = 70.0f;
    static constexpr float kLayerOffset = -14.0f;

private:
    void Place(int32_t layer, int32_t x, int32_t y, int32_t value);
    void RightUp(int32_t layer, int32_t x, int32_t y);
    void Recycle(const MahjongTile& tile) { _gameData.Recycle(tile._Layer, tile._X, tile._Y); }

    static constexpr int32_t kIndexColumns = GameData::kColumns + 2;
    static constexpr size_t Slot(int32_t layer, int32_t x, int32_t y) {
        return static_cast<size_t>((layer * GameData::kRows + y) * kIndexColumns + x);
    }
    static bool InSlots(int32_t layer, int32_t x, int32_t y) {
        return layer >= 0 && layer < GameData::kLayers && x >= 0 && x < kIndexColumns && y >= 0 &&
               y < GameData::kRows;
    }
    // Position in _Queen + 1 per dense cell (0 none), and a map for the rest.
    std::array<int16_t, GameData::kLayers * GameData::kRows * kIndexColumns> _slots{};
    std::unordered_map<int32_t, int32_t> _far;
};

}  // namespace Mahjong
