#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone/gameservices/GameServices.h"
#include "services/ranking/BasePhbRealTime.h"

// Loads the page of the board around the player once and, as the score
// rises, tells whose entry was just passed and which score is next to beat.
// The player's own row is never an entry to beat.
class PhbRealTime : public BasePhbRealTime {
public:
    PhbRealTime();
    ~PhbRealTime() override;

    std::string _URL;
    std::optional<phone::GsPage> leaderboard;
    std::vector<phone::GsScore> _Scores;      // best first
    std::optional<phone::GsScore> myScore;    // the player's row on the page
    int32_t myCurScore = 0;
    int32_t _SuperIndex = -1;                 // the entry to beat next, -1 when none
    double _Time = 0;                         // game time of the last tip, seconds
    // Counts requests: only the page of the latest one is taken.
    int64_t _Request = 0;

    int64_t GetRank() override;
    int64_t GetPreScore() override;
    int64_t GetMyRank() override;
    void Refash() override;
    void UpdateScore(int32_t score) override;
    void BeginLoadScore(const std::string& url) override;

    // Forgets the page and the score and follows this board; a page still on
    // its way is ignored.
    void Reset(const std::string& url);
    // Asks for the page around the player on the current board.
    void RequestPage();
    void LoadScore(const phone::GsPage* page, int64_t request);

private:
    bool Mine(size_t i) const;
    // The nearest entry above index i that is not the player's, or -1.
    int32_t OtherAbove(int32_t i) const;
    bool Valid(int32_t i) const { return i >= 0 && static_cast<size_t>(i) < _Scores.size(); }
    std::shared_ptr<PhbRealTime*> life_;
};
