#pragma once
#include <cstdint>

// The block game's fixed numbers, and the score with its best. The caller
// stores what changes and sends what a change reports.
class ElsParams {
public:
    static constexpr const char* kScoreKey = "Els1010Score";
    static constexpr const char* kMaxScoreKey = "MaxEls1010Score";

    // Cell pitch in design pixels.
    static constexpr int32_t _Dis = 68;
    // Piece colours are 0 .. _ColorMax - 1.
    static constexpr int32_t _ColorMax = 9;
    static constexpr int32_t _PanelWidth = 10;
    static constexpr int32_t _PanelHeight = 10;
    // Price of moving a piece into the storage box.
    static constexpr int32_t _PushDCoin = 5;

    static inline int32_t _FreeSwitchNum = 1;
    static inline int32_t _FreeRotateNum = 3;
    // Score carried over by a score protection; 0 for none.
    static inline int32_t _LogScoreNum = 0;

    // What setting the score did.
    struct ScoreChange {
        // The best was passed just now: the best-score window opens first.
        bool passedBest = false;
        // The score reached or equalled the best: the best is stored and reported.
        bool best = false;
    };

    int32_t score = 0;
    int32_t _MaxScore = 0;
    // The best when the current game began.
    int32_t _PreMaxScore = 0;

    int32_t _Score() const { return score; }
    ScoreChange _Score(int32_t value);
    // Adds to the score.
    ScoreChange SetScore(int32_t v) { return _Score(score + v); }
    // A new game: the finished one is counted (true when Av7Day took it and
    // its two values are to be stored), the score starts again from 0.
    bool Reset();
};
