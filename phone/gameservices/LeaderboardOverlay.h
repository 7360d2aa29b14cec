#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
namespace engine { struct PointerEvent; }

namespace phone {

// The platform's leaderboard screen, drawn above the game in design pixels:
// a tab per board and the board's rows around the player, the player's row
// marked in gold. A tap on a tab switches boards; any other tap, or the back
// key, closes it. It takes every touch while it is open.
class LeaderboardOverlay {
public:
    struct Row {
        int64_t rank = 0;
        std::string name;
        int64_t score = 0;
        bool mine = false;
    };

    bool active() const { return active_; }
    // Opens on the board with this index (the last one the player scored on).
    void Open(int32_t board);
    void Close();
    int32_t board() const { return board_; }
    void SelectBoard(int32_t board);
    // The rows on screen: at most kRows around the player, or the top rows
    // when the player has no score on the board.
    const std::vector<Row>& rows() const { return rows_; }
    // A short notice of the platform's own ("SIGN-IN FAILED"), shown for a moment.
    void Notice(const std::string& text, double now);
    const std::string& notice() const { return notice_; }
    void Advance(double now);

    void OnPointer(const engine::PointerEvent& e);
    void Draw(SDL_Renderer* r) const;
    void Clear();

    static constexpr int32_t kRows = 13;
    static constexpr float kTabY = 200, kTabH = 96, kRowsY = 330, kRowH = 62;

private:
    void Refresh();

    bool active_ = false;
    int32_t board_ = 0;
    std::vector<Row> rows_;
    std::string notice_;
    double noticeUntil_ = 0;
    double now_ = 0;
};

}  // namespace phone
