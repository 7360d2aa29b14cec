/*
 * Finds one group of equal, connected dice per call to Loop, merges it into a chosen member and
 * reports the result as a MergeStep. The lowest value goes first, and the merged die may complete
 * a group for the next call, so the caller repeats with `continuing` true until a step reports no
 * merge. `_MatchDatas` carries the current group into target choice and scoring.
 */
#include "games/dice/model/MergeChain.h"

#include <algorithm>

namespace Dice {

// In a line of three only the middle die passes, which is enough to reach the whole group from
// there.
bool MergeChain::CheckMatch(const DiceBoard& board, int32_t value, int32_t x, int32_t y) {
    int32_t same = 0;
    for (int32_t n : DiceBoard::Neighbours(DiceBoard::Key(x, y))) {
        const BoardDie* d = board.TryGetValue(n);
        if (d && d->_ID == value) ++same;
    }
    return same >= 2;
}

int32_t MergeChain::CountConnected(const DiceBoard& board, int32_t key, int32_t value) {
    // Its own visited set and list: the drag preview's lists stay untouched.
    std::array<bool, DiceBoard::kCells> visited{};
    std::vector<int32_t> found;
    board.Connected(key, value, visited, found);
    return static_cast<int32_t>(found.size());
}

std::vector<BoardDie> MergeChain::BoomMax(DiceBoard& board, int32_t key) {
    std::vector<BoardDie> cleared;
    for (int32_t k : {key, key - 1, key + 1, key + 100, key - 100, key + 99, key + 101, key - 101, key - 99}) {
        // Past an edge these keys name no cell, so nothing is found there.
        if (const BoardDie* d = board.TryGetValue(k)) {
            // Copied before the removal, since the pointer refers to the board's own die.
            cleared.push_back(*d);
            board.RemoveKey(k);
        }
    }
    return cleared;
}

const char* MergeChain::SoundName(int32_t index) {
    switch (index) {
        case 0:
        case 1: return "骰子-骰子合成";
        case 2: return "骰子-连续2次合成";
        case 3: return "骰子-连续3次合成";
        default: return "骰子-≥ 4次合成";
    }
}

int32_t MergeChain::GetScore(int32_t value) const {
    return static_cast<int32_t>(_MatchDatas.size()) * (int32_t{1} << (value - 1));
}

const BoardDie* MergeChain::ChooseTarget(const DiceBoard& board, int32_t value) const {
    // The member next to the most dice of the next value starts the next group.
    const BoardDie* target = nullptr;
    // Starting at 1 ignores a lone die of the next value: two are needed for the merged die to
    // make three. Ties keep the earlier member.
    int32_t best = 1;
    for (int32_t key : _MatchDatas) {
        int32_t n = CountConnected(board, key, value + 1);
        if (n > best) {
            best = n;
            target = board.TryGetValue(key);
        }
    }
    if (target) return target;
    // Otherwise the die set last, normally the one the previous step made.
    for (int32_t key : _MatchDatas) {
        const BoardDie* d = board.TryGetValue(key);
        if (!target || d->_DropTime > target->_DropTime) target = d;
    }
    return target;
}

MergeStep MergeChain::Loop(DiceBoard& board, bool continuing, float now) {
    if (!continuing) _Index = 0;
    MergeStep step;

    std::vector<BoardDie> dice = board.Dice();
    // Equal values keep the board's order: column by column, top to bottom.
    std::stable_sort(dice.begin(), dice.end(), [](const BoardDie& a, const BoardDie& b) { return a._ID < b._ID; });
    const BoardDie* start = nullptr;
    for (const BoardDie& d : dice) {
        // Tool values such as 102 sort behind the ordinary ones, so the search can end here.
        if (d._ID > DiceBoard::kMaxValue) break;
        if (CheckMatch(board, d._ID, d._Key / 100, d._Key % 100)) {
            start = board.TryGetValue(d._Key);
            break;
        }
    }
    step._Index = _Index;
    if (!start) return step;

    ++_Index;
    const int32_t value = start->_ID;
    _MatchDatas.assign(1, start->_Key);
    std::array<bool, DiceBoard::kCells> visited{};
    // The start is already in the list; marking it keeps the walk from adding it again and
    // inflating the score.
    visited[static_cast<size_t>((start->_Key / 100) * DiceBoard::kSide + start->_Key % 100)] = true;
    board.Connected(start->_Key, value, visited, _MatchDatas);

    // Taken as a copy because the board changes below while the target is still read.
    const BoardDie target = *ChooseTarget(board, value);
    step._Merged = true;
    step._Index = _Index;
    step._Value = value;
    step._Group = _MatchDatas;
    step._Target = target;
    for (int32_t key : _MatchDatas) {
        if (key == target._Key) continue;
        step._Members.push_back(*board.TryGetValue(key));
        board.RemoveKey(key);
    }
    step._Score = GetScore(value);
    step._Collect = static_cast<int32_t>(_MatchDatas.size());

    if (value == DiceBoard::kMaxValue) {
        step._Explode = true;
        // The target leaves first, so BoomMax does not report it among the cleared dice.
        board.RemoveKey(target._Key);
        step._Cleared = BoomMax(board, target._Key);
    } else {
        step._NewValue = value + 1;
        // The fresh time makes this the newest die, so the next step merges into it unless a
        // larger run decides.
        board.SetValue(target._Key, value + 1, SUPER_DICE::NONE, now);
    }
    return step;
}

}  // namespace Dice
