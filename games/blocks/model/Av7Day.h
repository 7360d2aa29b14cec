#pragma once
#include <array>
#include <cstdint>
#include <string>

// Counts finished games; in every seventh counted game the lottery sees half
// the score. Loaded once at start-up; the caller stores what AvScore changes.
class Av7Day {
public:
    static constexpr const char* kToolsNum = "_ToolsNum";
    static constexpr const char* kToolsScore7Day = "_ToolsScore7Day";
    static constexpr const char* kClassicNum = "_ClassicNum";
    static constexpr const char* kClassicScore7Day = "_ClassicScore7Day";

    static inline std::array<int32_t, 7> _ClassicScore7Day{};
    // A ring of the last counted scores.
    static inline std::array<int32_t, 7> _ToolsScore7Day{};
    static inline int32_t _ClassicNum = 0;
    static inline int32_t _ToolsNum = 0;
    static inline int32_t _Num = 7;
    static inline int32_t _MaxScoreBox = 3500;

    // Takes the four stored values; an empty text is seven zeros.
    static void AvData(int32_t toolsNum, const std::string& toolsScore7Day, int32_t classicNum,
                       const std::string& classicScore7Day);
    // The score the lottery sees for the current score.
    static int32_t FackScore(int32_t score);
    // Counts a finished game unless it scored nothing or carried a protected
    // score. True when counted: "_ToolsNum" and "_ToolsScore7Day" are then to
    // be written to the store at once.
    static bool AvScore(int32_t score, int32_t logScoreNum);
    // The stored text of a seven-score array: a bare JSON array.
    static std::string ToText(const std::array<int32_t, 7>& scores);
    static std::array<int32_t, 7> FromText(const std::string& text, const char* key);
};
