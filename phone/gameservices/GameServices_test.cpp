/*
 * Runs the game services on a headless engine over a data folder of the test's own and checks what
 * they answer, store and show. Requests go through the shared GameServices instance and their
 * answers arrive while the host steps frames, so the tests ask, step, then look. The fixture can
 * start a second run over the same folder, which is how storage is checked. Scores need a sign-in
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/gameservices/GameServices.h"

namespace fs = std::filesystem;
using namespace phone;

namespace {
const char* const kDice = "pp.board.dice_best";

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        dir = fs::temp_directory_path() / ("pp-gs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Start();
    }
    void TearDown() override {
        // The host goes first, so no engine is still running when the service is reset and the
        // folder is deleted.
        host.reset();
        GameServices::Get().Reset();
        fs::remove_all(dir);
        engine::Log::SetConsoleEnabled(true);
    }
    // A run of the app over the same data folder.
    void Start() {
        host.reset();
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        host = std::make_unique<engine::HeadlessHost>(cfg);
        GameServices::Get().Install(host->engine());
        // Zero delays let the helpers get an answer within two frames; the defaults are 0.3 and
        // 0.2 seconds.
        engine::PlayerPrefs::SetFloat("phone.gameservices.signInDelay", 0.0f);
        engine::PlayerPrefs::SetFloat("phone.gameservices.loadDelay", 0.0f);
    }
    bool SignIn() {
        // An optional tells "no answer yet" from an answer of false until the last line, where
        // both become false.
        std::optional<bool> got;
        GameServices::Get().Authenticate(false, [&](bool b) { got = b; });
        EXPECT_FALSE(got);  // never inside the call
        host->StepFrames(2);
        return got.value_or(false);
    }
    // The callback writes to a local, so the answer must come within the two frames; without one
    // the page returned keeps its default valid = false.
    GsPage Load(GsStart start) {
        GsPage got;
        GameServices::Get().LoadScores(kDice, start, 3, 30, [&](const GsPage& p) { got = p; });
        host->StepFrames(2);
        return got;
    }
    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
};
}  // namespace

TEST_F(GameServicesTest, SignInAnswersLaterAndScoresNeedIt) {
    GameServices& gs = GameServices::Get();
    // One scripted outcome serves one attempt: the first SignIn fails, and the second falls back
    // to the setting and succeeds.
    gs.ScriptSignIn({false});
    EXPECT_FALSE(SignIn());
    gs.SubmitScore(kDice, 5);
    EXPECT_EQ(gs.calls().back(), "score.refused pp.board.dice_best signed out");
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(gs.authenticated());
    gs.SubmitScore("no.such.board", 5);
    EXPECT_EQ(gs.calls().back(), "score.refused no.such.board unknown board");

    // A slow answer waits its delay.
    gs.SignOut();
    engine::PlayerPrefs::SetFloat("phone.gameservices.signInDelay", 1.0f);
    std::optional<bool> got;
    gs.Authenticate(true, [&](bool b) { got = b; });
    host->StepMs(500);
    EXPECT_FALSE(got);
    host->StepMs(600);
    EXPECT_EQ(got, true);

    // A refused sign-in the player asked for is said on screen, briefly.
    gs.SignOut();
    engine::PlayerPrefs::SetFloat("phone.gameservices.signInDelay", 0.0f);
    gs.ScriptSignIn({false});
    gs.Authenticate(true, nullptr);
    host->StepFrames(2);
    EXPECT_EQ(gs.overlay().notice(), "SIGN-IN FAILED");
    host->StepMs(2000);
    EXPECT_TRUE(gs.overlay().notice().empty());
}

// Fifty seeded players on each board; the player's best is kept, and the
// whole store survives a restart of the app.
TEST_F(GameServicesTest, BoardsAreSeededKeepTheBestAndSurviveARestart) {
    GameServices& gs = GameServices::Get();
    for (const GsBoardDef& b : GameServices::Boards()) EXPECT_EQ(gs.Standings(b.id).size(), 50u) << b.id;
    ASSERT_TRUE(SignIn());
    auto seeded = gs.Standings(kDice);
    // Index 24 is rank 25. One point more than that seeded row puts the player in its place and
    // pushes it to rank 26, giving 51 rows.
    int64_t middle = seeded[24].score + 1;
    gs.SubmitScore(kDice, middle);
    gs.SubmitScore(kDice, 3);  // lower: the best stays
    gs.IncrementAchievement("pp.achievement.avenger", 2);
    gs.ReportProgress("pp.achievement.tycoon", 100);

    Start();
    auto after = GameServices::Get().Standings(kDice);
    ASSERT_EQ(after.size(), 51u);
    EXPECT_EQ(after[24].playerId, "local.player");
    EXPECT_EQ(after[24].score, middle);
    EXPECT_EQ(after[24].rank, 25);
    EXPECT_EQ(after[0].score, seeded[0].score);
    EXPECT_EQ(GameServices::Get().AchievementSteps("pp.achievement.avenger"), 2);
    EXPECT_TRUE(GameServices::Get().AchievementUnlocked("pp.achievement.tycoon"));
    EXPECT_FALSE(GameServices::Get().authenticated());  // a new run signs in again
}

TEST_F(GameServicesTest, PagesCentreOnThePlayerAndLeadToThePageAbove) {
    GameServices& gs = GameServices::Get();
    ASSERT_TRUE(SignIn());
    auto rows = gs.Standings(kDice);
    gs.SubmitScore(kDice, rows[39].score + 1);  // rank 40

    GsPage top = Load(GsStart::TopScores);
    ASSERT_TRUE(top.valid);
    EXPECT_EQ(top.rows.size(), 30u);
    EXPECT_EQ(top.rows.front().rank, 1);
    ASSERT_TRUE(top.player);
    EXPECT_EQ(top.player->rank, 40);
    EXPECT_FALSE(top.prev.valid);

    GsPage centred = Load(GsStart::PlayerCentered);
    ASSERT_TRUE(centred.valid);
    // Rank 40 is centred by starting 15 rows above it, at 25; the board ends at rank 51, so the
    // page has 27 rows, not 30.
    EXPECT_EQ(centred.rows.front().rank, 25);
    EXPECT_EQ(centred.rows.back().rank, 51);
    ASSERT_TRUE(centred.prev.valid);

    GsPage above;
    gs.LoadMore(centred.prev, 25, [&](const GsPage& p) { above = p; });
    host->StepFrames(2);
    // Ranks 1 to 24 are all there is above rank 25, so a request for 25 rows brings 24.
    ASSERT_EQ(above.rows.size(), 24u);
    EXPECT_EQ(above.rows.front().rank, 1);
    EXPECT_EQ(above.rows.back().rank, 24);

    GsPage unknown;
    gs.LoadScores("no.such.board", GsStart::TopScores, 3, 30, [&](const GsPage& p) { unknown = p; });
    host->StepFrames(2);
    EXPECT_FALSE(unknown.valid);
}

TEST_F(GameServicesTest, AnUnreadableFileIsKeptAsideAndTheBoardsStartAfresh) {
    host.reset();
    GameServices::Get().Reset();
    fs::create_directories(dir / "data");
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before Start runs.
    std::ofstream(dir / "data" / "gameservices.json") << "{ broken";
    Start();
    EXPECT_EQ(GameServices::Get().Standings(kDice).size(), 50u);
    EXPECT_TRUE(fs::exists(dir / "data" / "gameservices.json.bad"));
}

// The platform's screen: the rows around the player with its row marked; a
// tab switches boards, any other tap or the back key closes it.
TEST_F(GameServicesTest, TheLeaderboardScreenShowsThePlayersRowAndCloses) {
    GameServices& gs = GameServices::Get();
    ASSERT_TRUE(SignIn());
    auto rows = gs.Standings("pp.board.block_best");
    // Beating index 30 makes the player index 30 of 51; 13 rows centred there begin at 24, so its
    // row is the seventh, index 6.
    gs.SubmitScore("pp.board.block_best", rows[30].score + 1);
    gs.ShowLeaderboards();
    auto& o = gs.overlay();
    ASSERT_TRUE(o.active());
    EXPECT_EQ(o.board(), 3);  // the board last scored on
    ASSERT_EQ(o.rows().size(), static_cast<size_t>(LeaderboardOverlay::kRows));
    int mine = 0;
    for (auto& r : o.rows()) mine += r.mine ? 1 : 0;
    EXPECT_EQ(mine, 1);
    EXPECT_TRUE(o.rows()[LeaderboardOverlay::kRows / 2].mine);

    // x = 258 falls in the second tab, which runs from 198 to 354; y = 240 lies between 200 and
    // 296.
    host->Tap(30 + 168 + 60, LeaderboardOverlay::kTabY + 40);  // the second tab
    host->StepFrames(3);
    EXPECT_TRUE(o.active());
    EXPECT_EQ(o.board(), 1);
    EXPECT_EQ(o.rows().front().rank, 1);  // no score of the player's there: the top
    host->Tap(360, 900);
    host->StepFrames(3);
    EXPECT_FALSE(o.active());

    gs.ShowLeaderboards();
    host->BackKey();
    host->StepFrames(3);
    EXPECT_FALSE(o.active());
}
