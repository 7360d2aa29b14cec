/*
 * Runs the rules of a turn by joining the board, the score data, the merge chain and the piece
 * generator. A piece is made when _Current is first read, Drop turns it into one or two Insert
 * calls, and the caller then repeats Loop until a step reports no merge, after which OtCheck
 * decides how play goes on. A tool piece is held twice, as the current piece and as _PendingTool,
 * and both must be cleared for it to be gone.
 */
#include "games/dice/model/DiceGame.h"

namespace Dice {

DiceGame::InsertResult DiceGame::Insert(int32_t key, int32_t value, SUPER_DICE mark, bool startMerge, float now) {
    InsertResult r;
    if (!DiceBoard::IsCell(key)) return r;
    // Copied before SetValue overwrites the cell, as the old die cannot be read after that.
    if (const BoardDie* old = _Board.TryGetValue(key)) r._Replaced = *old;
    _Board.SetValue(key, value, mark, now);
    r._Placed = true;
    if (value <= DiceBoard::kMaxValue) {
        r._NewBest = _Data.ScoreAdd(value);
        r._ScoreChanged = true;
        r._StartChain = startMerge;
    } else if (value >= 101 && value <= 103) {
        r._Tool = value;
    }
    return r;
}

std::vector<DiceGame::InsertResult> DiceGame::Drop(int32_t keyA, int32_t keyB, bool guideAPending, float now) {
    std::vector<InsertResult> out;
    const DiceInfo& piece = _Current(guideAPending);
    if (!_Board.CanPlace(piece.single, keyA, keyB)) return out;
    if (piece.single) {
        out.push_back(Insert(keyA, piece.a, static_cast<SUPER_DICE>(piece._SuperID1), true, now));
    } else {
        const int32_t valueB = piece.ValueInB(), markB = piece.MarkInB();
        out.push_back(Insert(keyA, piece.ValueInA(), static_cast<SUPER_DICE>(piece.MarkInA()), false, now));
        out.push_back(Insert(keyB, valueB, static_cast<SUPER_DICE>(markB), true, now));
    }
    // Without this the next _Current would build the landed tool again.
    if (piece._IsSuper) _Data._PendingTool = 0;
    // `piece` refers to the object held in _cur, so clearing it has to come after the last read of
    // `piece`.
    SetNull();
    return out;
}

MergeStep DiceGame::Loop(bool continuing, float now) {
    MergeStep step = _Chain.Loop(_Board, continuing, now);
    if (!step._Merged) return step;
    // The bar reads the count when the score refreshes it, so the count goes first.
    _Data.CollectAdd(step._Collect);
    step._NewBest = _Data.ScoreAdd(step._Score);
    return step;
}

DiceInfo& DiceGame::_Current(bool guideAPending) {
    // A pending tool takes precedence over a generated piece; if the factory does not know it, it
    // is dropped and an ordinary piece follows.
    if (!_cur && _Data._PendingTool > 0) {
        RefreshGrid();
        if (auto tool = _Factory.SetTool(_Data._PendingTool, _Summary, _Data))
            _cur = *tool;
        else
            _Data._PendingTool = 0;
    }
    if (!_cur) {
        RefreshGrid();
        _cur = _Factory.Next(_Summary, _Data, guideAPending);
    }
    return *_cur;
}

bool DiceGame::SetTool(int32_t tool) {
    auto piece = _Factory.SetTool(tool, _Summary, _Data);
    // An unknown tool leaves the piece in hand and the pending tool as they were.
    if (!piece) return false;
    _cur = *piece;
    _Data._PendingTool = tool;
    return true;
}

const BoardSummary& DiceGame::RefreshGrid() {
    _Summary = _Board.RefreshGrid();
    return _Summary;
}

DiceGame::TurnEnd DiceGame::OtCheck(GAME_STATUS status) {
    // Tested before the free cells, so a full board without a daily die ends as DailyResult, not
    // NoMove.
    if (status == GAME_STATUS::DAILY && !_Board.HasMark(SUPER_DICE::DAILY)) return TurnEnd::DailyResult;
    RefreshGrid();
    return _Summary._EmptyGrid > 0 ? TurnEnd::GoOn : TurnEnd::NoMove;
}

void DiceGame::ResetData() {
    _Factory._Index = 0;
    _Factory._SingleCount = 1;
    _Data.ResetData();
    _Summary = BoardSummary{25, 0, 1};
}

std::optional<std::string> DiceGame::Save(bool guideAPending) {
    if (guideAPending) return std::nullopt;
    return _History.Save(_Board);
}

DiceHistory::LoadResult DiceGame::LoadHistory(const std::string& text, bool guideAPending, float now) {
    if (guideAPending) return DiceHistory::LoadResult::Skipped;
    // Loading only fills empty cells, so an equal count afterwards means that nothing was placed.
    const int32_t before = _Board.Count();
    auto result = _History.LoadHistory(text, _Data._Life, _Board, now);
    if (result == DiceHistory::LoadResult::NewGame)
        ResetData();
    else if (_Board.Count() != before)
        SetNull();
    return result;
}

}  // namespace Dice
