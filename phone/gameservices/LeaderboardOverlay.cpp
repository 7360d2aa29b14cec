/*
 * Shows the leaderboard screen and the short notices, and turns taps on the screen into a board
 * switch or a close. Choosing a board copies its rows near the player out of GameServices into
 * rows_, and drawing reads that copy, so a score submitted while the screen is open appears after
 * the next selection. Notices show whether or not the screen is open and go away when Advance
 * reaches their end time.
 */
#include "phone/gameservices/LeaderboardOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Input.h"
#include "phone/BlockFont.h"
#include "phone/gameservices/GameServices.h"

namespace phone {

namespace {
// Opaque colours draw without blending: the software renderer's fast path.
void mode(SDL_Renderer* r, Uint8 a) { SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND); }

// Leaves its colour and blend mode set on the renderer, so text drawn after a fill needs its own
// colour set first.
void fill(SDL_Renderer* r, float x, float y, float w, float h, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 a = 255) {
    SDL_SetRenderDrawColor(r, cr, cg, cb, a);
    mode(r, a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(r, &rect);
}

// A rectangle with its corners cut in steps: reads as rounded at this size.
void card(SDL_Renderer* r, float x, float y, float w, float h, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 a = 255) {
    // Five upright strips side by side, without overlap, so a see-through card is not blended
    // twice anywhere. A 156 by 96 tab is a 132 by 96 middle, then 6 wide strips 84 and 72 high on
    // each side.
    const float k = 6;
    fill(r, x + 2 * k, y, w - 4 * k, h, cr, cg, cb, a);
    fill(r, x + k, y + k, k, h - 2 * k, cr, cg, cb, a);
    fill(r, x + w - 2 * k, y + k, k, h - 2 * k, cr, cg, cb, a);
    fill(r, x, y + 2 * k, k, h - 4 * k, cr, cg, cb, a);
    fill(r, x + w - k, y + 2 * k, k, h - 4 * k, cr, cg, cb, a);
}

bool inside(float x, float y, float rx, float ry, float rw, float rh) {
    return x >= rx && x <= rx + rw && y >= ry && y <= ry + rh;
}

// Dots go in from the right, so the positions still to come do not move: 1234567 becomes 1234.567,
// then 1.234.567.
std::string grouped(int64_t v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ".");
    return v < 0 ? "-" + s : s;
}

// Four tabs end at 30 + 4 * 156 + 3 * 12 = 690, leaving 30 on the right; a fifth would start at
// 702 and run off the 720 wide screen.
const float kTabW = 156, kTabGap = 12, kTabX0 = 30;
}  // namespace

void LeaderboardOverlay::Open(int32_t board) {
    active_ = true;
    SelectBoard(board);
}

void LeaderboardOverlay::Close() {
    if (!active_) return;
    active_ = false;
    rows_.clear();
}

void LeaderboardOverlay::SelectBoard(int32_t board) {
    int32_t n = static_cast<int32_t>(GameServices::Boards().size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; with no boards the index is 0 and Refresh stops at its range check.
    board_ = std::clamp(board, 0, std::max(0, n - 1));
    Refresh();
}

void LeaderboardOverlay::Refresh() {
    rows_.clear();
    const auto& defs = GameServices::Boards();
    if (board_ < 0 || static_cast<size_t>(board_) >= defs.size()) return;
    GameServices& gs = GameServices::Get();
    std::vector<GsScore> all = gs.Standings(defs[static_cast<size_t>(board_)].id);
    int32_t mine = -1;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].playerId == gs.playerId()) mine = static_cast<int32_t>(i);
    int32_t size = static_cast<int32_t>(all.size());
    // The window is kept inside the list: of 51 rows, index 30 starts it at 24, index 49 at 38
    // instead of 43, index 2 at 0. A list shorter than kRows starts at 0.
    int32_t first = mine < 0 ? 0 : std::clamp(mine - kRows / 2, 0, std::max(0, size - kRows));
    for (int32_t i = first; i < std::min(size, first + kRows); ++i) {
        const GsScore& s = all[static_cast<size_t>(i)];
        rows_.push_back({s.rank, s.name, s.score, i == mine});
    }
}

void LeaderboardOverlay::Notice(const std::string& text, double now) {
    notice_ = text;
    noticeUntil_ = now + 1.6;
}

void LeaderboardOverlay::Advance(double now) {
    now_ = now;
    if (!notice_.empty() && now >= noticeUntil_) notice_.clear();
}

void LeaderboardOverlay::OnPointer(const engine::PointerEvent& e) {
    if (!active_ || e.type != engine::PointerEvent::Type::Up) return;
    int32_t n = static_cast<int32_t>(GameServices::Boards().size());
    // Uses the same tab geometry as Draw, and the two must change together. The edges count as
    // inside and the 12 wide gaps do not, so a tap in a gap closes the screen.
    for (int32_t i = 0; i < n; ++i)
        if (inside(e.x, e.y, kTabX0 + static_cast<float>(i) * (kTabW + kTabGap), kTabY, kTabW, kTabH)) {
            SelectBoard(i);
            return;
        }
    Close();
}

void LeaderboardOverlay::Draw(SDL_Renderer* r) const {
    if (!r) return;
    if (active_) {
        // Opaque: the platform's screen covers the game, and an opaque fill is the cheap one.
        fill(r, 0, 0, 720, 1280, 14, 18, 40);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        DrawBlockText(r, "LEADERBOARDS", 360, 96, 7, true);
        SDL_SetRenderDrawColor(r, 150, 160, 200, 255);
        DrawBlockText(r, "GAME SERVICES", 360, 160, 3, true);
        const auto& defs = GameServices::Boards();
        for (size_t i = 0; i < defs.size(); ++i) {
            float x = kTabX0 + static_cast<float>(i) * (kTabW + kTabGap);
            bool on = static_cast<int32_t>(i) == board_;
            if (on) card(r, x, kTabY, kTabW, kTabH, 70, 130, 240);
            else card(r, x, kTabY, kTabW, kTabH, 40, 48, 84);
            // Two lines: the game, then what the board counts.
            std::string title = defs[i].title;
            size_t sp = title.find(' ');
            std::string a = sp == std::string::npos ? title : title.substr(0, sp);
            std::string b = sp == std::string::npos ? "" : title.substr(sp + 1);
            SDL_SetRenderDrawColor(r, 255, 255, 255, on ? 255 : 190);
            float pa = BlockTextWidth(a, 4) > kTabW - 16 ? 3 : 4;
            DrawBlockText(r, a, x + kTabW / 2, kTabY + 20, pa, true);
            DrawBlockText(r, b, x + kTabW / 2, kTabY + 58, 3, true);
        }
        float y = kRowsY;
        bool any = false;
        for (const Row& row : rows_) {
            if (row.mine) card(r, 24, y, 672, kRowH - 8, 255, 205, 70);
            else card(r, 24, y, 672, kRowH - 8, 34, 40, 72);
            Uint8 c = row.mine ? 60 : 235;
            SDL_SetRenderDrawColor(r, c, row.mine ? 36 : 235, row.mine ? 10 : 245, 255);
            DrawBlockText(r, "#" + std::to_string(row.rank), 52, y + 13, 4, false);
            // A player already named YOU gets no second YOU.
            DrawBlockText(r, row.mine && row.name != "YOU" ? row.name + " - YOU" : row.name, 200, y + 13, 4, false);
            std::string score = grouped(row.score);
            DrawBlockText(r, score, 672 - BlockTextWidth(score, 4), y + 13, 4, false);
            y += kRowH;
            any = any || row.mine;
        }
        SDL_SetRenderDrawColor(r, 150, 160, 200, 255);
        if (!any) DrawBlockText(r, "NO SCORE OF YOURS YET", 360, y + 18, 4, true);
        DrawBlockText(r, "TAP TO CLOSE", 360, 1190, 4, true);
    }
    if (!notice_.empty()) {
        float w = BlockTextWidth(notice_, 5) + 80;
        card(r, 360 - w / 2, 560, w, 110, 20, 24, 48, 235);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        DrawBlockText(r, notice_, 360, 598, 5, true);
    }
    // Opaque fills turn blending off, so it is set back on for whatever draws next.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void LeaderboardOverlay::Clear() {
    active_ = false;
    rows_.clear();
    notice_.clear();
    board_ = 0;
}

}  // namespace phone
