/*
 * Fills the board with the dice of one day. SetDaily loads the text file if needed, turns the day
 * key into a line number, parses that line as JSON and places its dice on free cells. The lines
 * stay in static storage until Clear, so later calls do not read the file again. Bad entries are
 * logged and dropped one by one, while a missing file or line gives no dice at all.
 */
#include "games/dice/play/DiceDaily.h"

#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "games/dice/model/DiceGame.h"

namespace Dice {

std::vector<std::string> DiceDaily::_Dailys;
int32_t DiceDaily::index = 0;

std::function<int32_t()>& DiceDaily::KeyIDSource() {
    // Created on the first call, so a source can be set even during static start-up.
    static std::function<int32_t()> source;
    return source;
}

int32_t DiceDaily::_KeyID() {
    auto& source = KeyIDSource();
    return source ? source() : 0;
}

int32_t DiceDaily::Index(int32_t keyId) {
    if (keyId < 0) {
        engine::Log::Warning("DiceDaily: day key " + std::to_string(keyId) + " is no date; the first layout is used");
        return 0;
    }
    // For 20261227 the remainder is 199. Negative keys were handled above because % would keep
    // their sign.
    return keyId % kDays;
}

std::vector<std::pair<int32_t, int32_t>> DiceDaily::Layout(const std::string& line) {
    std::vector<std::pair<int32_t, int32_t>> out;
    auto j = engine::ParseJson(line, "a daily dice layout");
    if (!j) return out;
    if (!j->is_object() || !j->contains("target") || !j->at("target").is_array()) {
        engine::Log::Warning("DiceDaily: a layout without a \"target\" list: " + line);
        return out;
    }
    for (const auto& e : j->at("target")) {
        // The range is tested in 64 bits before narrowing, so a huge number cannot wrap into a
        // valid die.
        if (!e.is_number_integer() || e.get<int64_t>() < 0 || e.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            engine::Log::Warning("DiceDaily: " + e.dump() + " is no die; dropped");
            continue;
        }
        const int32_t n = static_cast<int32_t>(e.get<int64_t>());
        // 3201 splits into cell 201 and value 3.
        const int32_t key = n % 1000, value = n / 1000;
        if (!DiceBoard::IsCell(key) || value < 1 || value > DiceBoard::kMaxValue) {
            engine::Log::Warning("DiceDaily: " + std::to_string(n) + " is no die of 1 to 7 on a cell; dropped");
            continue;
        }
        out.emplace_back(key, value);
    }
    return out;
}

bool DiceDaily::Load() {
    if (!_Dailys.empty()) return true;
    auto text = engine::Resources::LoadText("cfg/daily/daily");
    if (!text) {
        engine::Log::Error("DiceDaily: \"cfg/daily/daily\" is missing; no daily layout");
        return false;
    }
    size_t start = 0;
    // A final line break adds one empty last entry, which counts towards the size.
    while (true) {
        const size_t end = text->find('\n', start);
        std::string line = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Drops the carriage return of Windows line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        _Dailys.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void DiceDaily::Clear() {
    _Dailys.clear();
    index = 0;
}

int32_t DiceDaily::SetDaily(DiceGame& game, float now) {
    if (!Load()) return 0;
    index = Index(_KeyID());
    if (index >= static_cast<int32_t>(_Dailys.size())) {
        engine::Log::Error("DiceDaily: the daily file has " + std::to_string(_Dailys.size()) + " lines, line " +
                           std::to_string(index) + " is needed; no daily layout");
        return 0;
    }
    int32_t placed = 0;
    for (auto [key, value] : Layout(_Dailys[static_cast<size_t>(index)])) {
        // Also covers a cell listed twice in the line: the first die stays and the second is not
        // counted.
        if (game._Board.ContainsKey(key)) continue;
        game._Board.SetValue(key, value, SUPER_DICE::DAILY, now);
        ++placed;
    }
    return placed;
}

}  // namespace Dice
