#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/blocks/model/ElsCell.h"
#include "games/blocks/model/ElsParams.h"
#include "games/blocks/model/ElsPlacement.h"
#include "games/blocks/model/ElsPos.h"
#include "games/blocks/model/ElsPreview.h"
#include "games/blocks/model/ElsStep.h"

// The 10 x 10 board. Every scan visits the cells column by column (X = 0..9,
// and within a column Y = 0..9); the snap, the hint and the first-fit search
// all depend on that order.
class ElsBoard {
public:
    static constexpr int32_t kWidth = ElsParams::_PanelWidth;
    static constexpr int32_t kHeight = ElsParams::_PanelHeight;
    // A cell's corner inside the board image.
    static constexpr float kFixOffset = 17.0f;
    // How far from a cell a dragged piece still snaps to it.
    static constexpr float kSnapDistance = 43.0f;
    // Key of the saved board.
    static constexpr const char* kZfxDic = "ZfxDic";

    static bool InBoard(int32_t x, int32_t y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
    // Position of a cell in the game panel, for a board image at (offX, offY).
    static float CellX(int32_t x, float offX) { return offX + static_cast<float>(ElsParams::_Dis * x) + kFixOffset; }
    static float CellY(int32_t y, float offY) { return offY + static_cast<float>(ElsParams::_Dis * y) + kFixOffset; }
    // Idle time before a hint, by how often a board was reset since launch.
    static int32_t NOUSE_TIME(int32_t playerNum) { return playerNum < 2 ? 15000 : 40000; }

    ElsCell& At(int32_t x, int32_t y) { return _Datas[x][y]; }
    const ElsCell& At(int32_t x, int32_t y) const { return _Datas[x][y]; }
    ElsCell& At(ElsPos p) { return _Datas[p.x][p.y]; }
    const ElsCell& At(ElsPos p) const { return _Datas[p.x][p.y]; }
    bool _CanPush(int32_t x, int32_t y) const { return InBoard(x, y) && _Datas[x][y]._CanPush(); }

    // Follows the steps from the anchor; true when every cell is on the board
    // and takes a piece cell. `out` (when given) gets the cells, anchor first,
    // and is left empty when the piece does not fit.
    bool Collect(const ElsRotation& steps, int32_t x, int32_t y, std::vector<ElsPos>* out = nullptr) const;
    bool Fits(const ElsRotation& steps, int32_t x, int32_t y) const { return Collect(steps, x, y); }
    // The first anchor, in scan order, where the piece fits.
    std::optional<ElsPos> FirstFit(const ElsRotation& steps) const;
    // Counts the anchors where the piece fits; `last` gets the cells of the
    // last one (empty when none fits).
    int32_t AllConfirm(const ElsRotation& steps, std::vector<ElsPos>& last) const;

    // The free cell nearest to a point of the game panel, when within snap range.
    std::optional<ElsPos> GetMinDis(float px, float py, float offX, float offY) const;

    // Appends the cells of every full column, then of every full row (each
    // cell once) and returns the number of full lines. Cells being dragged
    // over (HIGHLIGHT) count as filled.
    int32_t GetBomBlock(std::vector<ElsPos>& list) const;

    // Withdraws the old preview and, with an anchor, shows the piece there.
    void ShowPreview(ElsPreview& preview, const ElsRotation& steps, int32_t color, std::optional<ElsPos> anchor);
    // Gives the previewed cells back what they were and forgets them.
    void Withdraw(ElsPreview& preview);
    // Keeps the targets for a piece that is being dropped.
    void Reserve(const ElsPreview& preview);
    // Puts a previewed piece down and clears its lines. The preview is
    // forgotten afterwards.
    ElsPlacement Place(ElsPreview& preview);
    // Preview and placement in one step; nothing when the piece does not fit there.
    std::optional<ElsPlacement> PlaceAt(const ElsRotation& steps, int32_t color, int32_t x, int32_t y);

    // Stored value of a cell: colour * 256 + status + 1, of what the cell held
    // before any preview or reservation.
    static int32_t GetKey(const ElsCell& cell);
    // The stored board: {"keys":[0..99],"values":[...]} with key 10 * X + Y.
    std::string SaveData() const;
    // Reads a stored board; empty text gives an empty board. Entries outside
    // the format are skipped with a log line.
    void LoadData(const std::string& text);
    // Every cell empty, unreserved, nothing to give back.
    void ResetTiles();

    // Blocked (and never-used READY) cells become empty; returns how many.
    int32_t ClearNoUse();
    int32_t CountFilled() const;

private:
    std::array<std::array<ElsCell, kHeight>, kWidth> _Datas{};
};
