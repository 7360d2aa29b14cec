/*
 * Keeps a count of finished games and a ring of their last seven scores, and halves the score
 * FackScore reports while that count is a non-zero multiple of _Num. AvData loads the static state
 * that AvScore advances and FackScore reads; ToText and FromText convert the score arrays to and
 * from stored JSON.
 */
#include "games/blocks/model/Av7Day.h"

#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"

void Av7Day::AvData(int32_t toolsNum, const std::string& toolsScore7Day, int32_t classicNum,
                    const std::string& classicScore7Day) {
    if (toolsNum < 0) {
        // A negative count would index the ring from its end.
        engine::Log::Warning("Blocks: stored _ToolsNum " + std::to_string(toolsNum) + " is negative; 0 is used");
        toolsNum = 0;
    }
    _ToolsNum = toolsNum;
    _ToolsScore7Day = FromText(toolsScore7Day, kToolsScore7Day);
    _ClassicNum = classicNum;
    _ClassicScore7Day = FromText(classicScore7Day, kClassicScore7Day);
}

int32_t Av7Day::FackScore(int32_t score) {
    // The zero test keeps a fresh count from halving, as 0 % 7 is 0 too. With a count of 7 or 14,
    // a score of 101 becomes 50.5 and is cut to 50.
    if (_ToolsNum != 0 && _ToolsNum % _Num == 0) return static_cast<int32_t>(static_cast<float>(score) * 0.5f);
    return score;
}

bool Av7Day::AvScore(int32_t score, int32_t logScoreNum) {
    if (logScoreNum != 0 || score == 0) return false;
    // The count moves first and then picks the slot: from a count of 0, the first counted game
    // writes index 1, the seventh index 0, and the eighth overwrites the first.
    ++_ToolsNum;
    _ToolsScore7Day[static_cast<size_t>(_ToolsNum % _Num)] = score;
    return true;
}

std::string Av7Day::ToText(const std::array<int32_t, 7>& scores) { return engine::Json(scores).dump(); }

std::array<int32_t, 7> Av7Day::FromText(const std::string& text, const char* key) {
    std::array<int32_t, 7> out{};
    if (text.empty()) return out;
    auto j = engine::ParseJson(text, key);
    if (!j) return out;
    if (!j->is_array()) {
        engine::Log::Warning(std::string("Blocks: stored ") + key + " is not a list; seven zeros are used");
        return out;
    }
    if (j->size() != out.size())
        engine::Log::Warning(std::string("Blocks: stored ") + key + " holds " + std::to_string(j->size()) +
                             " scores, not 7; missing ones are 0, surplus ones dropped");
    for (size_t i = 0; i < out.size() && i < j->size(); ++i) {
        const engine::Json& v = (*j)[i];
        // A bad entry costs only its own slot; the others keep their positions.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            out[i] = static_cast<int32_t>(v.get<int64_t>());
        } else {
            engine::Log::Warning(std::string("Blocks: stored ") + key + " entry " + std::to_string(i) +
                                 " is not an int; 0 is used");
        }
    }
    return out;
}
