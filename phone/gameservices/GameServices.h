#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone/LaterQueue.h"
#include "phone/gameservices/LeaderboardOverlay.h"

namespace engine { class Engine; }

namespace phone {

// One row of a leaderboard page.
struct GsScore {
    std::string playerId;
    std::string name;
    int64_t rank = 0;   // 1 = best
    int64_t score = 0;
};

// Names a page next to an earlier one; only the service makes them.
struct GsPageToken {
    bool valid = false;
    std::string board;
    int32_t first = 0;      // where the page it came from begins (previous) or ends (next)
    bool previous = false;  // the page above, else the page below
};

struct GsPage {
    bool valid = false;       // false: unknown board or a failed load
    std::string status;       // "ok", or why not
    std::string board;
    std::vector<GsScore> rows;          // best first
    std::optional<GsScore> player;      // the local player's own row, when it has a score
    GsPageToken prev, next;             // the pages above and below (invalid at the ends)
};

struct GsProfile {
    std::string id;
    std::string name;
    std::string picture;  // a data-folder image file, empty when none
};

enum class GsStart : int32_t { TopScores = 1, PlayerCentered = 2 };

// A leaderboard or achievement defined in the game-services project.
struct GsBoardDef {
    std::string id;
    std::string title;   // shown on the platform's screen
    int64_t seedTop;     // the best score of the seeded rows
};
struct GsAchievementDef {
    std::string id;
    int32_t totalSteps;  // 0: a one-step achievement
};

// The phone's game services, kept on this machine: one signed-in account,
// achievements and leaderboards stored in "gameservices.json" in the data
// folder (each board seeded with fifty players), and the platform's own
// leaderboard screen as an overlay above the game. Nothing leaves the machine.
// Every answer arrives on a later frame than its call. Settings:
//   "phone.gameservices.signIn"       int, default 1: 0 makes every sign-in fail
//   "phone.gameservices.signInDelay"  float seconds, default 0.3
//   "phone.gameservices.loadDelay"    float seconds, default 0.2: score pages and profiles
//   "phone.gameservices.playerName"   text, default "YOU"
// Tests script the next sign-in outcomes instead.
class GameServices {
public:
    static GameServices& Get();

    // The project's boards and achievements.
    static const std::vector<GsBoardDef>& Boards();
    static const std::vector<GsAchievementDef>& Achievements();
    static const GsBoardDef* FindBoard(const std::string& id);

    // Hooks the pump, the overlay and its input into the engine's frame; a
    // new engine (a new data folder) starts over from its file.
    void Install(engine::Engine& engine);
    // Drops queued answers, scripts, the overlay and what was read from the file.
    void Reset();
    // Delivers what is due (once per frame through the hook).
    void Pump();

    void Authenticate(bool interactive, std::function<void(bool)> done);
    bool authenticated() const { return signedIn_; }
    void SignOut();
    void PlacePopupsAtTop();

    // Achievement progress; ignored unless signed in. Percent 100 (or more)
    // unlocks a one-step achievement; increments add steps up to the total.
    void ReportProgress(const std::string& id, double percent);
    void IncrementAchievement(const std::string& id, int32_t steps);
    // A board keeps each player's best; ignored unless signed in or for an unknown board.
    void SubmitScore(const std::string& board, int64_t score);

    // One page of `rowCount` rows (the service serves at most 30).
    void LoadScores(const std::string& board, GsStart start, int32_t timeSpan, int32_t rowCount,
                    std::function<void(const GsPage&)> done);
    void LoadMore(const GsPageToken& token, int32_t rowCount, std::function<void(const GsPage&)> done);
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(const std::vector<GsProfile>&)> done);

    void ShowLeaderboards();
    void ShowAchievements();
    LeaderboardOverlay& overlay() { return overlay_; }

    std::string playerId() const;
    std::string playerName() const;

    // What is stored: a board's rows best first, an achievement's steps and unlock.
    std::vector<GsScore> Standings(const std::string& board);
    int32_t AchievementSteps(const std::string& id);
    bool AchievementUnlocked(const std::string& id);

    void ScriptSignIn(std::vector<bool> outcomes);
    // What the service was asked, one line each; also logged at info level.
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    static std::string FilePath();

private:
    GameServices() = default;
    struct Entry {
        std::string id;
        std::string name;
        int64_t score = 0;
        int64_t at = 0;  // order of arrival: an earlier equal score ranks higher
    };
    struct Achieved {
        int32_t steps = 0;
        bool unlocked = false;
    };
    void Schedule(double delaySeconds, std::function<void()> fn);
    void Record(const std::string& line);
    void EnsureLoaded();
    void Save();
    std::vector<Entry>& BoardRows(const std::string& board);
    GsPage MakePage(const std::string& board, int32_t first, int32_t count);
    static std::vector<Entry> Seed(const GsBoardDef& def);

    bool loaded_ = false;
    bool signedIn_ = false;
    int64_t seq_ = 0;
    std::map<std::string, std::vector<Entry>> boards_;
    std::map<std::string, Achieved> achievements_;
    std::deque<bool> signInScript_;
    LaterQueue pending_;
    std::vector<std::string> calls_;
    LeaderboardOverlay overlay_;
    std::weak_ptr<int> installed_;
    engine::Engine* engine_ = nullptr;
    bool drawHooked_ = false;
};

}  // namespace phone
