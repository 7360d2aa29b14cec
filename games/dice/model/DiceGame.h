#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/dice/model/BoardSummary.h"
#include "games/dice/model/DiceBoard.h"
#include "games/dice/model/DiceGameData.h"
#include "games/dice/model/DiceHistory.h"
#include "games/dice/model/DiceInfo.h"
#include "games/dice/model/GAME_STATUS.h"
#include "games/dice/model/MergeChain.h"
#include "games/dice/model/PieceFactory.h"

namespace Dice {

// One running dice game: the board, its values, the merge chain and the piece
// generator. The manager spaces the calls in time and shows what they return.
class DiceGame {
public:
    struct InsertResult {
        bool _Placed = false;
        // The die that was on the cell before, if any.
        std::optional<BoardDie> _Replaced;
        bool _ScoreChanged = false;
        bool _NewBest = false;
        // The caller starts a chain with Loop(false) after its delay.
        bool _StartChain = false;
        // A tool die (101 to 103) that acts after its delay; 0 otherwise.
        int32_t _Tool = 0;
    };

    enum class TurnEnd : int32_t {
        // Daily mode and no daily die left.
        DailyResult = 0,
        // At least one free cell: play goes on.
        GoOn = 1,
        // No free cell: the no-move window.
        NoMove = 2,
    };

    DiceBoard _Board;
    DiceGameData _Data;
    MergeChain _Chain;
    PieceFactory _Factory;
    DiceHistory _History;
    // The board summary as last refreshed.
    BoardSummary _Summary;

    // Places one die; ordinary dice score their face value.
    InsertResult Insert(int32_t key, int32_t value, SUPER_DICE mark, bool startMerge, float now);
    // Places the current piece: a single on cell A, a pair with the die shown
    // in "_DiceA" on cell A first and the chain started by the second. Refused
    // (nothing placed, piece kept) unless the cells are free and distinct.
    // On success the current piece is cleared.
    std::vector<InsertResult> Drop(int32_t keyA, int32_t keyB, bool guideAPending, float now);

    // One merge step, scored: the collect count rises before the score.
    MergeStep Loop(bool continuing, float now);

    // The current piece, made on first read after it was cleared. Rotating
    // it (SetStatus) turns the piece the player holds.
    DiceInfo& _Current(bool guideAPending);
    bool HasCurrent() const { return _cur.has_value(); }
    // Clears the current piece; a tool piece in hand comes back at the next read.
    void SetNull() { _cur.reset(); }
    // Throws the current piece away, a tool piece too.
    void Discard() {
        _Data._PendingTool = 0;
        _cur.reset();
    }
    // Replaces the current piece by a tool piece; false for an unknown tool.
    bool SetTool(int32_t tool);

    const BoardSummary& RefreshGrid();
    // The end-of-turn test, run once a chain has found no more groups.
    TurnEnd OtCheck(GAME_STATUS status);

    // A new game's data; the board and the best score are kept.
    void ResetData();

    // The text to store under "_DICE_HISTORY"; nothing during the first
    // tutorial, so quitting it starts the tutorial again on an empty board.
    std::optional<std::string> Save(bool guideAPending);
    // Restores the saved board; the current piece is cleared only when the
    // board changed, so leaving and coming back keeps the piece in hand. On
    // NewGame the game data is already reset and the caller stores "" and the
    // reset values.
    DiceHistory::LoadResult LoadHistory(const std::string& text, bool guideAPending, float now);

private:
    std::optional<DiceInfo> _cur;
};

}  // namespace Dice
