/*
 * Raises the best along with the score, and closes a game by counting its score before clearing
 * it.
 */
#include "games/blocks/model/ElsParams.h"

#include "games/blocks/model/Av7Day.h"

ElsParams::ScoreChange ElsParams::_Score(int32_t value) {
    ScoreChange r;
    const int32_t old = score;
    score = value;
    // Equalling the best counts as a best.
    if (value >= _MaxScore) {
        r.passedBest = old < _MaxScore;
        r.best = true;
        _MaxScore = value;
    }
    return r;
}

bool ElsParams::Reset() {
    // Must come first: both arguments are set to 0 below.
    const bool counted = Av7Day::AvScore(score, _LogScoreNum);
    score = 0;
    _PreMaxScore = _MaxScore;
    _LogScoreNum = 0;
    return counted;
}
