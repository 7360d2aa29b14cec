#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <variant>

#include "app/AppDriver.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "gui/GObject.h"

namespace fs = std::filesystem;

namespace {

// A data folder seeded with stored values before the app starts, kept
// across app runs and removed at the end.
class BlocksRun {
public:
    using Value = std::variant<int32_t, std::string>;

    explicit BlocksRun(std::map<std::string, Value> seed = {}) {
        static std::atomic<int> counter{0};
        dir_ = (fs::temp_directory_path() / ("pp-blocks-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++)))
                   .string();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The block entry opens from level 8; the tutorial is left for its own test.
        seed.emplace("ExpSys_CurLv", 8);
        seed.emplace("ElsGuide", 1);
        engine::SettingsStore store;
        store.Open((fs::path(dir_) / "settings.db").string());
        for (auto& [k, v] : seed) {
            if (auto* i = std::get_if<int32_t>(&v)) store.SetInt(k, *i);
            else store.SetString(k, std::get<std::string>(v));
        }
        store.Commit();
        store.Close();
        engine::Log::SetConsoleEnabled(false);
    }
    ~BlocksRun() {
        d.reset();
        engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Starts (or starts again) the app on this folder and opens the block game from the main window.
    app::AppDriver& Open() {
        d.reset();
        d = std::make_unique<app::AppDriver>(dir_, 7);
        d->StepMs(3000);
        EXPECT_TRUE(d->TapPath("MainWnd/_Panel/2"));
        d->StepMs(1000);
        return *d;
    }
    // Drags from the slot box at (x, y) so the held piece's anchor lands on board cell (cx, cy).
    void DragTo(float x, float y, float ax, float ay) {
        d->host().PointerDown(x, y);
        d->StepMs(50);
        d->host().PointerMove(x + 10, y - 40);
        d->StepMs(50);
        d->host().PointerMove(ax, ay);
        d->StepMs(200);
    }
    void Release(float x, float y) {
        d->host().PointerUp(x, y);
        d->StepMs(50);
    }
    void Shot(const char* env) {
        if (const char* f = std::getenv(env)) d->Screenshot(f);
    }

    std::unique_ptr<app::AppDriver> d;

private:
    std::string dir_;
};

// A stored board: every listed cell filled in the colour.
std::string Board(const std::vector<std::pair<int, int>>& filled, int colour) {
    engine::Json keys = engine::Json::array(), values = engine::Json::array();
    std::map<int, int> v;
    for (int k = 0; k < 100; ++k) v[k] = 1;
    for (auto [x, y] : filled) v[10 * x + y] = colour * 256 + 2;
    for (auto [k, val] : v) {
        keys.push_back(k);
        values.push_back(val);
    }
    engine::Json j = engine::Json::object();
    j["keys"] = keys;
    j["values"] = values;
    return j.dump();
}

int FilledIn(const std::string& stored) {
    auto j = engine::ParseJson(stored, "test");
    if (!j || !j->contains("values")) return -1;
    int n = 0;
    for (auto& v : (*j)["values"]) n += (v.get<int>() % 256) == 2 ? 1 : 0;
    return n;
}

// Column 0 above row 9 and row 9 right of column 0: one cell short of a column and a row.
std::vector<std::pair<int, int>> Cross() {
    std::vector<std::pair<int, int>> c;
    for (int y = 0; y < 9; ++y) c.push_back({0, y});
    for (int x = 1; x < 10; ++x) c.push_back({x, 9});
    return c;
}

// Design point of the finger that holds a single cell's anchor on board cell (x, y).
std::pair<float, float> FingerForCell(int x, int y) {
    return {20.0f + 68.0f * static_cast<float>(x) + 34.0f, 261.0f + 68.0f * static_cast<float>(y) + 254.0f};
}

constexpr float kSlot0X = 96, kSlotY = 1062;

}  // namespace

// From the main window: a single cell dragged into the corner completes a
// column and a row; both clear, the score and best rise by 10 + 300 and the
// stored board is empty again.
TEST(BlocksApp, OpensFromTheMainWindowAndADropClearsTwoLines) {
    BlocksRun run({{"ZfxDic", Board(Cross(), 3)},
                   {"ElsGroups_0", 2 * 256 + 0 + 1},
                   {"ElsGroups_1", 4 * 256 + 1 + 1},
                   {"ElsGroups_2", 5 * 256 + 1 + 1}});
    auto& d = run.Open();
    ASSERT_TRUE(d.Find("1010AddOneWnd"));
    ASSERT_TRUE(Els1010::_Inst);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 18);

    auto [fx, fy] = FingerForCell(0, 9);
    run.DragTo(kSlot0X, kSlotY, fx, fy);
    // The preview: both lines, the target cell with them, show what the drop would clear.
    for (auto [x, y] : {std::pair{0, 9}, std::pair{5, 9}, std::pair{0, 0}})
        EXPECT_EQ(Els1010::_Inst->_Board.At(x, y)._Status, ElsStatus::READY_BOM) << x << "," << y;
    run.Shot("PP_BLOCKS_SHOT_DRAG");
    run.Release(fx, fy);
    d.StepMs(650);
    run.Shot("PP_BLOCKS_SHOT_CLEAR");
    d.StepMs(1300);

    IMsgRst* score = Msg::Send(MsgID::ElsScore);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->_I(), 310);
    EXPECT_EQ(Msg::Send(MsgID::ElsMaxScore)->_I(), 310);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(FilledIn(PlayerPrefsMgr::GetString("ZfxDic")), 0);
    EXPECT_EQ(d.Text("1010AddOneWnd/_ScoreLab"), "310");
    // The used slot is empty; the other two pieces stay.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_0", -1), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_1", -1), 4 * 256 + 2);
}

// A tap without a move lifts the piece and slides it home; a touch far from
// every slot picks nothing.
TEST(BlocksApp, ATapOrAStrayTouchPlacesNothing) {
    BlocksRun run({{"ElsGroups_0", 2 * 256 + 0 + 1}, {"ElsGroups_1", 4 * 256 + 2}, {"ElsGroups_2", 5 * 256 + 2}});
    auto& d = run.Open();
    d.host().Tap(kSlot0X, kSlotY);
    d.StepMs(800);
    d.host().Tap(360, 600);
    d.StepMs(800);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ElsGroups_0", -1), 2 * 256 + 1);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 0);
}

// Pause, home and back, and then a restart of the app: the same board and the
// same pieces in the same rotations come back.
TEST(BlocksApp, BoardAndTrayComeBackAfterHomeAndAfterARestartOfTheApp) {
    BlocksRun run;
    auto& d = run.Open();
    d.StepMs(200);
    ASSERT_TRUE(Els1010::_Inst && Els1010::_Inst->_Ctrl);
    auto tray = [] {
        std::array<std::pair<int32_t, int32_t>, 4> t{};
        for (int s = 0; s < 4; ++s)
            if (ElsGroupBase* p = Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)])
                t[static_cast<size_t>(s)] = {p->GetOnlyKey(), p->_RotateIndex};
        return t;
    };
    // Place the first piece wherever it first fits.
    ElsGroupBase* first = Els1010::_Inst->_Ctrl->_Groups[0];
    ASSERT_TRUE(first);
    auto at = Els1010::_Inst->_Board.FirstFit(first->_OffSet());
    ASSERT_TRUE(at);
    Els1010::_Inst->_Board.PlaceAt(first->_OffSet(), first->_ColorIndex, at->x, at->y);
    Msg::Send(MsgID::ElsAddScore, 10, 0, 0);
    Msg::Send(MsgID::RefashButtom, 0);
    d.StepMs(500);
    const std::string board = Els1010::_Inst->_Board.SaveData();
    const auto before = tray();
    EXPECT_GT(Els1010::_Inst->_Board.CountFilled(), 0);

    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.Find("1010PauseWnd"));
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_HomeBtn"));
    d.StepMs(3000);
    auto main = d.Find("MainWnd");
    ASSERT_TRUE(main && main->visible());
    EXPECT_FALSE(Els1010::_Inst->_IsStart);

    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/2"));
    d.StepMs(1000);
    EXPECT_EQ(Els1010::_Inst->_Board.SaveData(), board);
    EXPECT_EQ(tray(), before);

    run.Open();
    EXPECT_EQ(Els1010::_Inst->_Board.SaveData(), board);
    EXPECT_EQ(tray(), before);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 10);
}

// A stored board and tray outside the format: a log line each, a clean board
// and a freshly dealt tray.
TEST(BlocksApp, ADamagedStoredGameOpensCleanWithALogLine) {
    BlocksRun run({{"ZfxDic", std::string("{\"keys\":[1,2")}, {"ElsGroups_0", 21}, {"ElsGroups_1", 9 * 256 + 1}});
    int warnings = 0;
    const int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel) {
        if (m.find("Blocks:") != std::string::npos || m.find("saved block board") != std::string::npos) ++warnings;
    });
    auto& d = run.Open();
    d.StepMs(300);
    engine::Log::RemoveCallback(id);
    EXPECT_GE(warnings, 3);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)]) << s;
    ASSERT_TRUE(d.Find("1010AddOneWnd"));
}

// The pause window of the block game: continue goes on, restart starts an
// empty board with the score at 0.
TEST(BlocksApp, PauseContinuesAndRestarts) {
    BlocksRun run({{"ZfxDic", Board(Cross(), 3)}, {"Els1010Score", 420}, {"MaxEls1010Score", 900}});
    auto& d = run.Open();
    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_ContinueBtn"));
    d.StepMs(800);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 18);
    ASSERT_TRUE(d.TapPath("1010AddOneWnd/_PauseBtn"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("1010PauseWnd/_RestartBtn"));
    d.StepMs(1500);
    EXPECT_EQ(Els1010::_Inst->_Board.CountFilled(), 0);
    EXPECT_EQ(Msg::Send(MsgID::ElsScore)->_I(), 0);
    EXPECT_EQ(Msg::Send(MsgID::ElsMaxScore)->_I(), 900);
    EXPECT_EQ(PlayerPrefsMgr::GetString("ZfxDic"), "");
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Els1010::_Inst->_Ctrl->_Groups[static_cast<size_t>(s)]) << s;
}
