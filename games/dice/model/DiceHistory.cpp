/*
 * Turns the board into JSON text and back, with _Datas holding the key and value pairs of the last
 * save or parse. Saving writes two parallel lists, where entry i of "keys" belongs to entry i of
 * "values". Loading works in two stages: Parse checks the shape of the text and drops bad or
 * repeated entries, then LoadHistory checks that each pair is a real die and puts it on the board.
 * A bad entry costs only that die, while unreadable text means a new game.
 */
#include "games/dice/model/DiceHistory.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/Json.h"
#include "engine/Log.h"

namespace Dice {

namespace {

std::optional<int32_t> AsInt(const engine::Json& j) {
    // The unsigned case goes first and is read as uint64_t, so a huge number is refused instead of
    // wrapping to a negative one; 3000000000 gives nothing. Fractions and strings fall through to
    // the end and give nothing too.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

}  // namespace

// Packs value and mark into one int: value 5 with a mark numbered 2 gives 20005. LoadHistory
// splits it with % 10000 and / 10000, so the value must stay below 10000.
int32_t DiceHistory::Encode(const BoardDie& die) { return die._ID + static_cast<int32_t>(die._SUPER_TYPE) * 10000; }

std::string DiceHistory::Save(const DiceBoard& board) {
    _Datas.clear();
    engine::Json keys = engine::Json::array(), values = engine::Json::array();
    for (const BoardDie& d : board.Dice()) {
        _Datas.emplace_back(d._Key, Encode(d));
        keys.push_back(d._Key);
        values.push_back(Encode(d));
    }
    engine::Json j = engine::Json::object();
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
    return j.dump();
}

bool DiceHistory::Parse(const std::string& text) {
    // Cleared before parsing, so a failed parse leaves no pairs from an earlier save or load.
    _Datas.clear();
    auto j = engine::ParseJson(text, "the saved dice board");
    if (!j) return false;
    if (!j->is_object()) {
        engine::Log::Warning("Dice: the saved board is not an object");
        return false;
    }
    // Missing lists read as empty ones.
    static const engine::Json kEmpty = engine::Json::array();
    const engine::Json& keys = j->contains("keys") ? j->at("keys") : kEmpty;
    const engine::Json& values = j->contains("values") ? j->at("values") : kEmpty;
    if (!keys.is_array() || !values.is_array()) {
        engine::Log::Warning("Dice: the saved board's keys or values are not lists");
        return false;
    }
    if (keys.size() != values.size())
        engine::Log::Warning("Dice: the saved board has " + std::to_string(keys.size()) + " keys and " +
                             std::to_string(values.size()) + " values; the surplus is ignored");
    // Only indexes present in both lists form a pair.
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        auto k = AsInt(keys[i]);
        auto v = AsInt(values[i]);
        if (!k || !v) {
            engine::Log::Warning("Dice: saved board entry " + std::to_string(i) + " is not a pair of ints; dropped");
            continue;
        }
        bool repeated = false;
        // The first entry for a cell wins. A linear search is enough for a list about as long as
        // the board.
        for (const auto& e : _Datas) repeated = repeated || e.first == *k;
        if (repeated) {
            engine::Log::Warning("Dice: saved board repeats cell " + std::to_string(*k) + "; dropped");
            continue;
        }
        _Datas.emplace_back(*k, *v);
    }
    return true;
}

DiceHistory::LoadResult DiceHistory::LoadHistory(const std::string& text, int32_t revivesLeft, DiceBoard& board,
                                                 float now) {
    if (text.empty()) {
        _Datas.clear();
        return LoadResult::NewGame;
    }
    if (!Parse(text)) {
        engine::Log::Warning("Dice: the saved board cannot be read; a new game starts");
        // The board is not touched on this path; the caller resets the game data.
        return LoadResult::NewGame;
    }
    // A full board with no revive left is a lost game; with revives left the
    // game is still on, and an empty board is a real state after an explosion.
    if (static_cast<int32_t>(_Datas.size()) == DiceBoard::kCells && revivesLeft <= 0) return LoadResult::NewGame;

    for (const auto& [k, v] : _Datas) {
        const int32_t value = v % 10000, mark = v / 10000;
        // A value of 10000 is dropped because its die value is 0. A tool die such as 102 is above
        // kMaxValue, so it is written by Save but not restored here.
        if (!DiceBoard::IsCell(k) || v < 1 || value < 1 || value > DiceBoard::kMaxValue ||
            mark >= static_cast<int32_t>(SUPER_DICE::MAX)) {
            engine::Log::Warning("Dice: saved die " + std::to_string(v) + " on cell " + std::to_string(k) +
                                 " is not a die of the board; dropped");
            continue;
        }
        // Reopening the window finds its dice already there.
        if (board.ContainsKey(k)) continue;
        // Drop times are not saved, so the dice restored in one call all share `now`.
        board.SetValue(k, value, static_cast<SUPER_DICE>(mark), now);
    }
    return LoadResult::Restored;
}

}  // namespace Dice
