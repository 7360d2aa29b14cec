/*
 * Plays a game-services account on the local machine: sign-in, leaderboards, achievements and
 * profiles, kept in one JSON file in the data folder. Install hooks the singleton into an engine,
 * whose UI hook calls Pump; requests that take a callback queue it with a delay, and Pump later
 * runs it. Score and achievement changes need a finished sign-in, update boards_ or achievements_
 * in memory, and go to disk through Save. EnsureLoaded fills both from the file on first need, and
 * seeds boards the file lacks with invented rivals.
 */
#include "phone/gameservices/GameServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"

namespace phone {

namespace {
const char* const kFileName = "gameservices.json";
const int32_t kMaxPage = 30;
// Must equal the number of names below: with fewer, the rest of kNames would be null pointers, and
// building a std::string from one is undefined.
const int32_t kSeedRows = 50;

const char* const kNames[kSeedRows] = {
    "LUNA",  "MAX_R", "KAITO", "SOFIA", "NOAH",  "MIA",   "LEO_K", "EMMA",  "ARJUN", "YUKI",
    "OMAR",  "ZOE",   "IVAN",  "CHLOE", "MATEO", "AIKO",  "LIAM",  "NORA",  "ELIAS", "HANA",
    "FELIX", "ALMA",  "RAFA",  "INES",  "OSKAR", "MEI",   "DIEGO", "LENA",  "YUSUF", "AVA",
    "HUGO",  "SARA",  "THEO",  "LILA",  "MILO",  "ANYA",  "JONAS", "ROSA",  "KENJI", "ELLA",
    "SAMI",  "VERA",  "PABLO", "NINA",  "AXEL",  "IRIS",  "TOMAS", "LEA",   "ARIA",  "BRUNO"};

// The seeded rows must not draw from the game's random source.
uint32_t hashOf(const std::string& s) {
    // Unsigned arithmetic wraps, so the same text gives the same number on each run. std::hash
    // promises that only within a single run, and freshly seeded boards could then differ from one
    // run to the next.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

GameServices& GameServices::Get() {
    static GameServices gs;
    return gs;
}

const std::vector<GsBoardDef>& GameServices::Boards() {
    static const std::vector<GsBoardDef> boards = {
        {"pp.board.dice_best", "DICE BEST", 24000},
        {"pp.board.water_level", "WATER LEVEL", 620},
        {"pp.board.mahjong_level", "MAHJONG LEVEL", 900},
        {"pp.board.block_best", "BLOCK BEST", 15000},
    };
    return boards;
}

const std::vector<GsAchievementDef>& GameServices::Achievements() {
    static const std::vector<GsAchievementDef> list = {
        {"pp.achievement.time_travel", 3},   {"pp.achievement.tycoon", 3},      {"pp.achievement.avenger", 3},
        {"pp.achievement.get_rich", 3},      {"pp.achievement.mahjong_god", 3}, {"pp.achievement.manipulator", 3},
        {"pp.achievement.natural_master", 3}, {"pp.achievement.persistence", 3}, {"pp.achievement.set_sail", 3},
        {"pp.achievement.road_of_kings", 3},
    };
    return list;
}

const GsBoardDef* GameServices::FindBoard(const std::string& id) {
    for (const GsBoardDef& b : Boards())
        if (b.id == id) return &b;
    return nullptr;
}

std::string GameServices::FilePath() {
    return (std::filesystem::path(engine::DataFolder::Path()) / kFileName).string();
}

// Attaches to an engine once; a repeated call for the same live engine does nothing, while a new
// one starts from Reset. The hooks hold the token and installed_ only watches it, so it expires
// when the engine drops its hooks. That check is needed besides the pointer, since a new engine
// may be created at the address of a destroyed one.
void GameServices::Install(engine::Engine& engine) {
    if (!installed_.expired() && engine_ == &engine) return;
    Reset();
    auto token = std::make_shared<int>(0);
    installed_ = token;
    engine_ = &engine;
    drawHooked_ = false;
    engine.AddUiHook([this, token](double) { Pump(); });
    engine.AddPointerFilter([this, token](const engine::PointerEvent& e) {
        // Read before the overlay handles the event: a tap that closes the overlay must still be
        // reported as captured.
        bool captured = overlay_.active();
        overlay_.OnPointer(e);
        return captured;
    });
}

// Forgets the state held in memory, including queued callbacks, which then do not run. The file
// stays, so the next EnsureLoaded reads the saved standings back; the hooks and engine_ stay as
// well.
void GameServices::Reset() {
    pending_.Clear();
    signInScript_.clear();
    calls_.clear();
    overlay_.Clear();
    boards_.clear();
    achievements_.clear();
    loaded_ = false;
    signedIn_ = false;
    seq_ = 0;
}

void GameServices::Schedule(double delaySeconds, std::function<void()> fn) {
    pending_.Schedule(delaySeconds, std::move(fn));
}

void GameServices::Pump() {
    double now = engine::Time::realtimeSinceStartup();
    overlay_.Advance(now);
    if (overlay_.active() && engine::Input::backKeyDown()) overlay_.Close();
    // Drawn above the UI: hooked on first use, after the UI hooked its own drawing.
    if (!drawHooked_ && engine_ && !installed_.expired() && (overlay_.active() || !overlay_.notice().empty())) {
        drawHooked_ = true;
        auto token = installed_.lock();
        engine_->AddDrawHook([this, token](SDL_Renderer* r) { overlay_.Draw(r); });
    }
    for (auto& fn : pending_.TakeDue())
        if (fn) fn();
}

void GameServices::Record(const std::string& line) {
    calls_.push_back(line);
    engine::Log::Info("game services: " + line);
}

std::string GameServices::playerId() const { return "local.player"; }

std::string GameServices::playerName() const {
    std::string n = engine::PlayerPrefs::GetString("phone.gameservices.playerName", "YOU");
    return n.empty() ? "YOU" : n;
}

// ------------------------------------------------------------------ store

std::vector<GameServices::Entry> GameServices::Seed(const GsBoardDef& def) {
    // Builds 50 rivals with falling scores, the same for a board id each time since the variation
    // comes from its hash. For a seedTop of 24000, row 0 gets exactly 24000 and row 49 gets 240
    // times the jitter, about 221 to 259.
    std::vector<Entry> rows;
    uint32_t h = hashOf(def.id);
    double top = static_cast<double>(std::max<int64_t>(def.seedTop, kSeedRows));
    int64_t last = INT64_MAX;
    for (int32_t i = 0; i < kSeedRows; ++i) {
        h = h * 1664525u + 1013904223u;
        // h >> 8 leaves 24 bits, so the division gives 0 up to just under 1 and the jitter runs
        // from 0.92 to just under 1.08.
        double jitter = 0.92 + 0.16 * static_cast<double>(h >> 8) / static_cast<double>(1u << 24);
        // From the top score down to about a hundredth of it, spread evenly on a log scale.
        double v = top * std::pow(0.01, static_cast<double>(i) / (kSeedRows - 1)) * (i == 0 ? 1.0 : jitter);
        int64_t score = std::max<int64_t>(1, static_cast<int64_t>(std::llround(v)));
        // Jitter can lift a row to or above the one before it; pulling it one below the last score
        // keeps the order strict until scores reach 1. For example, 500 then 505 becomes 500 then
        // 499.
        if (score >= last) score = last - 1;
        if (score < 1) score = 1;
        last = score;
        std::string name = kNames[(i + (hashOf(def.id) % 7)) % kSeedRows];
        // The at value runs from -50 to -1, below the 1 that the first submitted score gets, so on
        // equal scores a seeded row ranks above the player. The number after the name is 10 to 99.
        rows.push_back({"seed." + std::to_string(i), name + std::to_string((h >> 4) % 90 + 10), score, i - kSeedRows});
    }
    return rows;
}

void GameServices::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    boards_.clear();
    achievements_.clear();
    seq_ = 0;
    std::ifstream in(FilePath(), std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        auto j = engine::ParseJson(ss.str(), kFileName);
        bool ok = j && j->is_object();
        if (ok) {
            try {
                seq_ = j->value("seq", int64_t{0});
                if (j->contains("boards"))
                    for (auto& [board, rows] : (*j)["boards"].items()) {
                        auto& list = boards_[board];
                        for (auto& r : rows)
                            list.push_back({r.at("id").get<std::string>(), r.value("name", std::string("?")),
                                            r.at("score").get<int64_t>(), r.value("at", int64_t{0})});
                    }
                if (j->contains("achievements"))
                    for (auto& [id, a] : (*j)["achievements"].items())
                        achievements_[id] = {a.value("steps", 0), a.value("unlocked", false)};
            } catch (const std::exception& e) {
                // A bad row throws after earlier ones were already stored, so the branch below
                // clears both containers; a half-read store would otherwise be saved as if
                // complete.
                ok = false;
            }
        }
        if (!ok) {
            // Kept aside rather than overwritten: nothing the player had is thrown away.
            engine::Log::Error(std::string("game services: ") + kFileName + " is unreadable; kept as " + kFileName +
                               ".bad and starting afresh");
            std::error_code ec;
            std::filesystem::rename(FilePath(), FilePath() + ".bad", ec);
            boards_.clear();
            achievements_.clear();
            seq_ = 0;
        }
    }
    bool seeded = false;
    // Only boards missing from the store are seeded. A board added to Boards() later thus gets its
    // rivals on the next load, and existing standings stay as they are.
    for (const GsBoardDef& def : Boards())
        if (!boards_.count(def.id)) {
            boards_[def.id] = Seed(def);
            seeded = true;
        }
    if (seeded) Save();
}

void GameServices::Save() {
    engine::Json j = engine::Json::object();
    j["seq"] = seq_;
    engine::Json boards = engine::Json::object();
    for (auto& [board, rows] : boards_) {
        engine::Json list = engine::Json::array();
        for (const Entry& e : rows) list.push_back({{"id", e.id}, {"name", e.name}, {"score", e.score}, {"at", e.at}});
        boards[board] = list;
    }
    j["boards"] = boards;
    engine::Json ach = engine::Json::object();
    for (auto& [id, a] : achievements_) ach[id] = {{"steps", a.steps}, {"unlocked", a.unlocked}};
    j["achievements"] = ach;
    // Written whole to a side file and moved over, so a crash never leaves half a file.
    std::string tmp = FilePath() + ".tmp";
    {
        // The enclosing braces close the stream, which flushes it, before the rename moves the
        // file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            engine::Log::Error("game services: cannot write " + tmp);
            return;
        }
        out << j.dump(1);
    }
    std::error_code ec;
    std::filesystem::rename(tmp, FilePath(), ec);
    if (ec) engine::Log::Error("game services: cannot replace " + FilePath() + ": " + ec.message());
}

// Sorts on each access, so callers may append or change rows without keeping order: highest score
// first, then the lower at, meaning the earlier score. Check FindBoard first, since boards_[board]
// would create an empty board for an unknown id and Save would then write it.
std::vector<GameServices::Entry>& GameServices::BoardRows(const std::string& board) {
    EnsureLoaded();
    auto& rows = boards_[board];
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.at < b.at;
    });
    return rows;
}

std::vector<GsScore> GameServices::Standings(const std::string& board) {
    std::vector<GsScore> out;
    if (!FindBoard(board)) return out;
    auto& rows = BoardRows(board);
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({rows[i].id, rows[i].name, static_cast<int64_t>(i) + 1, rows[i].score});
    return out;
}

int32_t GameServices::AchievementSteps(const std::string& id) {
    EnsureLoaded();
    auto it = achievements_.find(id);
    return it == achievements_.end() ? 0 : it->second.steps;
}

bool GameServices::AchievementUnlocked(const std::string& id) {
    EnsureLoaded();
    auto it = achievements_.find(id);
    return it != achievements_.end() && it->second.unlocked;
}

// ---------------------------------------------------------------- account

void GameServices::ScriptSignIn(std::vector<bool> outcomes) {
    for (bool b : outcomes) signInScript_.push_back(b);
}

// Outcome and delay are settled now, while signedIn_ and the callback wait for Pump. Scripted
// outcomes are used up first, in order; after them the setting decides, and it defaults to
// success. A failed try leaves an earlier sign-in in place and shows a notice only if interactive.
void GameServices::Authenticate(bool interactive, std::function<void(bool)> done) {
    Record(interactive ? "signin.interactive" : "signin.silent");
    bool ok;
    if (!signInScript_.empty()) {
        ok = signInScript_.front();
        signInScript_.pop_front();
    } else {
        ok = engine::PlayerPrefs::GetInt("phone.gameservices.signIn", 1) != 0;
    }
    float delay = engine::PlayerPrefs::GetFloat("phone.gameservices.signInDelay", 0.3f);
    Schedule(delay, [this, ok, interactive, done = std::move(done)] {
        if (ok) {
            signedIn_ = true;
            EnsureLoaded();
        }
        Record(std::string("signin.") + (ok ? "ok" : "failed"));
        if (!ok && interactive) overlay_.Notice("SIGN-IN FAILED", engine::Time::realtimeSinceStartup());
        if (done) done(ok);
    });
}

void GameServices::SignOut() {
    Record("signout");
    signedIn_ = false;
    overlay_.Close();
}

void GameServices::PlacePopupsAtTop() { Record("popups.top"); }

// ------------------------------------------------------------ achievements

void GameServices::ReportProgress(const std::string& id, double percent) {
    if (!signedIn_) {
        Record("achievement.refused " + id + " signed out");
        return;
    }
    EnsureLoaded();
    Record("achievement.progress " + id + " " + std::to_string(static_cast<int>(percent)));
    // Lower percentages are recorded but not stored, and the step count stays as it was: a report
    // of 60 changes nothing, one of 100 unlocks.
    if (percent >= 100.0) {
        Achieved& a = achievements_[id];
        a.unlocked = true;
        Save();
    }
}

// Adds steps and unlocks at the defined total, where the count is held: with a total of 3, 2
// stored plus 2 more gives 3 and unlocked. An id not in Achievements() has total 0, so its steps
// add up without unlocking it.
void GameServices::IncrementAchievement(const std::string& id, int32_t steps) {
    if (!signedIn_) {
        Record("achievement.refused " + id + " signed out");
        return;
    }
    EnsureLoaded();
    Record("achievement.increment " + id + " " + std::to_string(steps));
    if (steps <= 0) return;
    int32_t total = 0;
    for (const GsAchievementDef& d : Achievements())
        if (d.id == id) total = d.totalSteps;
    Achieved& a = achievements_[id];
    a.steps += steps;
    if (total > 0 && a.steps >= total) {
        a.steps = total;
        a.unlocked = true;
    }
    Save();
}

// ------------------------------------------------------------ leaderboards

void GameServices::SubmitScore(const std::string& board, int64_t score) {
    if (!signedIn_) {
        Record("score.refused " + board + " signed out");
        return;
    }
    if (!FindBoard(board)) {
        Record("score.refused " + board + " unknown board");
        engine::Log::Warning("game services: no leaderboard " + quote(board) + " in this project");
        return;
    }
    Record("score.submit " + board + " " + std::to_string(score));
    auto& rows = BoardRows(board);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Entry& e) { return e.id == playerId(); });
    if (it == rows.end()) {
        // The new row goes to the end and gets its place at the next BoardRows call. seq_ is saved
        // with the boards, so at keeps growing across runs and later scores lose ties against
        // earlier ones.
        rows.push_back({playerId(), playerName(), score, ++seq_});
    } else {
        it->name = playerName();
        if (score <= it->score) return;  // a board keeps the best
        it->score = score;
        it->at = ++seq_;
    }
    Save();
    for (size_t i = 0; i < Boards().size(); ++i)
        if (Boards()[i].id == board && overlay_.active()) overlay_.SelectBoard(static_cast<int32_t>(i));
}

// Cuts one page from the sorted rows; a first beyond the end moves to the last row. With 51 rows,
// first 20 and count 10, it returns ranks 21 to 30, a prev token at 20 and a next token at 30. A
// token is filled only if rows remain on its side.
GsPage GameServices::MakePage(const std::string& board, int32_t first, int32_t count) {
    GsPage page;
    page.board = board;
    if (!FindBoard(board)) {
        page.status = "unknown board";
        return page;
    }
    auto& rows = BoardRows(board);
    int32_t size = static_cast<int32_t>(rows.size());
    count = std::clamp(count, 1, kMaxPage);
    first = std::clamp(first, 0, std::max(0, size - 1));
    int32_t end = std::min(size, first + count);
    page.valid = true;
    page.status = "ok";
    for (int32_t i = first; i < end; ++i) {
        const Entry& e = rows[static_cast<size_t>(i)];
        page.rows.push_back({e.id, e.name, i + 1, e.score});
    }
    // The whole board is searched, so page.player is filled even if the player is not on this
    // page.
    for (int32_t i = 0; i < size; ++i)
        if (rows[static_cast<size_t>(i)].id == playerId()) {
            const Entry& e = rows[static_cast<size_t>(i)];
            page.player = GsScore{e.id, e.name, i + 1, e.score};
        }
    if (first > 0) page.prev = {true, board, first, true};
    if (end < size) page.next = {true, board, end, false};
    return page;
}

void GameServices::LoadScores(const std::string& board, GsStart start, int32_t timeSpan, int32_t rowCount,
                              std::function<void(const GsPage&)> done) {
    Record("scores.load " + board + (start == GsStart::TopScores ? " top" : " centred") + " span " +
           std::to_string(timeSpan) + " rows " + std::to_string(rowCount));
    float delay = engine::PlayerPrefs::GetFloat("phone.gameservices.loadDelay", 0.2f);
    Schedule(delay, [this, board, start, rowCount, done = std::move(done)] {
        // Only all-time standings are kept: every time span answers with them.
        int32_t count = std::clamp(rowCount, 1, kMaxPage);
        // Worked out when the callback runs, so scores submitted during the delay count. With the
        // player at index 40 and 10 rows, first is 35; near the top it stops at 0, and a player
        // without a row gets the top page.
        int32_t first = 0;
        if (start == GsStart::PlayerCentered && FindBoard(board)) {
            auto& rows = BoardRows(board);
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].id == playerId()) first = std::max(0, static_cast<int32_t>(i) - count / 2);
        }
        GsPage page = MakePage(board, first, count);
        if (done) done(page);
    });
}

void GameServices::LoadMore(const GsPageToken& token, int32_t rowCount, std::function<void(const GsPage&)> done) {
    Record("scores.more " + token.board + " from " + std::to_string(token.first) + " rows " + std::to_string(rowCount));
    float delay = engine::PlayerPrefs::GetFloat("phone.gameservices.loadDelay", 0.2f);
    Schedule(delay, [this, token, rowCount, done = std::move(done)] {
        GsPage page;
        if (!token.valid) {
            page.status = "no such page";
        } else {
            // Going back from first 4 with 10 rows asks for only 4, so rows already shown are not
            // repeated. MakePage gives out a prev token only for a first above 0, which keeps that
            // count at 1 or more.
            int32_t count = std::clamp(rowCount, 1, kMaxPage);
            // A previous page ends just above the page its token came from.
            if (token.previous)
                page = MakePage(token.board, std::max(0, token.first - count), std::min(count, token.first));
            else
                page = MakePage(token.board, token.first, count);
        }
        if (done) done(page);
    });
}

// Delivers a profile for each id that is found and leaves out the rest, so the result can be
// shorter than ids and must be matched by id, not by position.
void GameServices::LoadUsers(const std::vector<std::string>& ids,
                             std::function<void(const std::vector<GsProfile>&)> done) {
    Record("users.load " + std::to_string(ids.size()));
    float delay = engine::PlayerPrefs::GetFloat("phone.gameservices.loadDelay", 0.2f);
    Schedule(delay, [this, ids, done = std::move(done)] {
        std::vector<GsProfile> out;
        for (const std::string& id : ids) {
            if (id == playerId()) {
                out.push_back({id, playerName(), ""});
                continue;
            }
            for (auto& [board, rows] : boards_) {
                auto it = std::find_if(rows.begin(), rows.end(), [&](const Entry& e) { return e.id == id; });
                if (it != rows.end()) {
                    out.push_back({id, it->name, ""});
                    break;
                }
            }
        }
        if (done) done(out);
    });
}

void GameServices::ShowLeaderboards() {
    Record("show.leaderboards");
    EnsureLoaded();
    // Opens on the board the player last scored on.
    int32_t best = 0;
    // Submitted scores get an at from 1 upwards, so they beat -1; if the player has no row, the
    // first board opens. With at 5 on board 1 and 9 on board 3, it opens on 3.
    int64_t latest = -1;
    for (size_t i = 0; i < Boards().size(); ++i)
        for (const Entry& e : boards_[Boards()[i].id])
            if (e.id == playerId() && e.at > latest) {
                latest = e.at;
                best = static_cast<int32_t>(i);
            }
    overlay_.Open(best);
}

void GameServices::ShowAchievements() { Record("show.achievements"); }

}  // namespace phone
