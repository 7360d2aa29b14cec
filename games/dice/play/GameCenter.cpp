/*
 * Runs a turn from an accepted drop to its end, keeping the model, the views registered in
 * DiceDataMgr and the saved state in step. Drop places the piece through Insert, which starts
 * either the merge chain, with Loop taking one merge at a time and PlayEffect showing it, or the
 * landing of a tool. Both paths finish in OtCheck, which lets play go on or leads to a revive
 * offer or the game's end. Waits go through Later, so Abort can cancel the pending ones.
 */
#include "games/dice/play/GameCenter.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgID.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/DiceTools.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/UIDice.h"
#include "gui/GComponent.h"
#include "gui/Timers.h"
#include "services/ranking/GameServicesIds.h"

namespace Dice {

namespace {
// Call it before the view is sent moving, since the message carries the view's current position;
// without a view it carries a default Vector2.
void SendLeft(const BoardDie& die, UIDice* view) {
    Vector2 p = view ? view->_Pos() : Vector2{};
    Msg::Send(MsgID::DiceRefreshSuper, static_cast<int32_t>(die._SUPER_TYPE), die._Key, p);
}
}  // namespace

DiceGame* GameCenter::_Game = nullptr;
uint32_t GameCenter::session_ = 0;

float GameCenter::Now() { return static_cast<float>(engine::Time::time()); }

void GameCenter::Later(float seconds, std::function<void()> f) {
    // The callback remembers the session it was set in. Abort raises session_, so an older timer
    // still fires but its callback is skipped.
    const uint32_t s = session_;
    gui::Timers::Add(seconds, 1, [s, f = std::move(f)] {
        if (s == session_) f();
    });
}

void GameCenter::Abort() {
    ++session_;
    DiceDataMgr::Clear();
    // The OtCheck that normally clears this flag may be among the callbacks just cancelled, and
    // input would stay held.
    GlobalData::_IsMerge = false;
}

// The integers are stored on every call, but only a new best is reported. ResetGame passes false
// to store and redraw without a report.
void GameCenter::ScoreChanged(bool newBest) {
    if (!_Game) return;
    DiceStore::SaveInts(*_Game);
    if (newBest) {
        Msg::Send(MsgID::ReportScore, GameServicesIds::BoardId(GameServicesIds::DiceBest), static_cast<int64_t>(_Game->_Data._HigthScore));
        Msg::Send(MsgID::CompleteTask, TaskType::Dice_King, _Game->_Data._Score(), false);
    }
    Msg::Send(MsgID::DiceRefreshScore);
}

void GameCenter::SaveBoard() {
    if (!_Game) return;
    // Save may give no text; the board stored earlier then stays as it is.
    if (auto text = _Game->Save(StaticTool::_IsGuideA())) DiceStore::SaveBoard(*text);
}

void GameCenter::SyncViews() {
    if (!_Game) return;
    // Adds missing views and updates the present ones. A view whose die has left the board is not
    // removed here.
    for (const BoardDie& d : _Game->_Board.Dice()) {
        UIDice* v = DiceDataMgr::TryGetValue(d._Key);
        if (!v) {
            v = UIDice::Get();
            if (!v) continue;
            DiceDataMgr::Add(d._Key, v);
        }
        v->SetValue(d._Key, d._ID, d._SUPER_TYPE, d._DropTime);
    }
    DiceDataMgr::SetChildIndex();
}

void GameCenter::Insert(int32_t key, int32_t value, SUPER_DICE mark, bool startMerge) {
    if (!_Game) return;
    auto r = _Game->Insert(key, value, mark, startMerge, Now());
    // The model decides first; if it refuses the die, the views are left untouched.
    if (!r._Placed) return;
    // A die already on the cell goes back to its pool.
    if (UIDice* old = DiceDataMgr::RemoveKey(key)) PoolsMgr::Reset(old);
    UIDice* v = UIDice::Get();
    // Without a view the turn still runs on: the score, the chain and the tool depend on the
    // model's result alone.
    if (v) {
        DiceDataMgr::Add(key, v);
        const BoardDie* d = _Game->_Board.TryGetValue(key);
        v->SetValue(key, value, mark, d ? d->_DropTime : Now());
        DiceDataMgr::SetChildIndex();
    }
    if (r._ScoreChanged) ScoreChanged(r._NewBest);
    if (r._StartChain) Later(0.1f, [] { Loop(false); });
    // Tool dice act after their delay; the turn ends once their board is
    // cleared, so input stays held through the bombs' own delay.
    if (r._Tool)
        Later(0.5f, [key, tool = r._Tool] {
            // Land passes the callback on for a tool value and returns false otherwise, so only
            // one of the two calls ends the turn. A row bomb ends it 1.5 s after landing: 0.5 s
            // here and 1 s in Line.
            if (!DiceTools::Land(tool, key, [] { OtCheck(); })) OtCheck();
        });
}

bool GameCenter::Drop(int32_t keyA, int32_t keyB) {
    if (!_Game) return false;
    const DiceInfo piece = _Game->_Current(StaticTool::_IsGuideA());
    // Both cells are checked before anything is placed, so a piece of two dice is not left half on
    // the board.
    if (!_Game->_Board.CanPlace(piece.single, keyA, keyB)) return false;
    // The model places the values; the views follow die by die, the chain from the last.
    if (piece.single) {
        Insert(keyA, piece.a, static_cast<SUPER_DICE>(piece._SuperID1), true);
    } else {
        Insert(keyA, piece.ValueInA(), static_cast<SUPER_DICE>(piece.MarkInA()), false);
        // Only the second die may start the chain, which therefore starts once, with both dice in
        // place.
        Insert(keyB, piece.ValueInB(), static_cast<SUPER_DICE>(piece.MarkInB()), true);
    }
    if (piece._IsSuper) {
        // The tool has landed: nothing is left in hand to keep.
        _Game->_Data._PendingTool = 0;
        DiceStore::SaveInts(*_Game);
    }
    _Game->SetNull();
    return true;
}

// One merge per call, then it schedules itself again. With two merges the calls come 0.1, 0.6 and
// 1.1 s after the drop; the third finds nothing, saves the board and sets OtCheck for 1.6 s.
void GameCenter::Loop(bool continuing) {
    if (!_Game) return;
    MergeStep step = _Game->Loop(continuing, Now());
    if (!step._Merged) {
        SaveBoard();
        Later(0.5f, [] { OtCheck(); });
        return;
    }
    PlayEffect(step);
    Later(0.5f, [] { Loop(true); });
}

// The model has already made this merge, so the dice that left are read from `step` and only their
// views are looked up by key.
void GameCenter::PlayEffect(const MergeStep& step) {
    UIDice* target = DiceDataMgr::TryGetValue(step._Target._Key);
    const Vector2 to = target && target->_Com ? Vector2{target->_Com->x(), target->_Com->y()} : Vector2{};
    int32_t n = 0;
    for (const BoardDie& m : step._Members) {
        UIDice* v = DiceDataMgr::RemoveKey(m._Key);
        SendLeft(m, v);
        if (v) v->Merge(to);
        // The delay grows with each member: three of them play at 0, 0.2 and 0.4 s. Values above 6
        // play nothing here.
        if (target && step._Value <= 6) target->MergePlay(step._Value, 0.2f * static_cast<float>(n));
        ++n;
    }
    // The model has already raised the collect count before the score.
    ScoreChanged(step._NewBest);
    SendLeft(step._Target, target);
    if (step._Explode) {
        // Only the registry entry goes; `target` was fetched before and is still used for the
        // effect.
        DiceDataMgr::RemoveKey(step._Target._Key);
        if (target) target->MaxEffect();
        for (const BoardDie& c : step._Cleared) {
            UIDice* v = DiceDataMgr::RemoveKey(c._Key);
            SendLeft(c, v);
            if (v)
                v->MaxBoom([] { SaveBoard(); });
            else
                SaveBoard();
        }
    } else if (target) {
        const BoardDie* d = _Game->_Board.TryGetValue(step._Target._Key);
        target->SetValue(step._Target._Key, step._NewValue, SUPER_DICE::NONE, d ? d->_DropTime : Now());
    }
    GuideManager::MaxGuide(step._Explode ? 7 : step._NewValue);
    Msg::PlaySound(MergeChain::SoundName(step._Index));
}

void GameCenter::OtCheck() {
    if (!_Game) return;
    switch (_Game->OtCheck(GlobalData::GameStatus)) {
        case DiceGame::TurnEnd::DailyResult:
            Msg::Send(MsgID::OpenDailyResultWnd);
            // Solved once; from here on the turns end as in any game, so a
            // board that fills up still gets its revive offer.
            GlobalData::GameStatus = GAME_STATUS::NONE;
            break;
        case DiceGame::TurnEnd::GoOn: Msg::Send(MsgID::OpenMergeWnd, _Game->_Summary._MaxID, 0, [] {}); break;
        // ReviveOffer is handed over as the callback, so the offer, or the game's end, comes when
        // the receiver calls it.
        case DiceGame::TurnEnd::NoMove: Msg::Send(MsgID::OpenDiceNullStep, std::string("无法继续操作"), 2, [] { ReviveOffer(); }); break;
    }
    // The turn is over: the next drop may land.
    GlobalData::_IsMerge = false;
}

void GameCenter::ReviveOffer() {
    if (!_Game) return;
    if (_Game->_Data._Life <= 0) {
        GameOverWnd();
        return;
    }
    _Game->_Factory._SingleCount = 2;
    // Read before the deduction: with one revive left the offer carries 1 while 0 is stored, and a
    // dead end at 0 goes straight to GameOverWnd.
    const int32_t left = _Game->_Data._Life;
    // An offer uses up a revive whether it is taken or not.
    _Game->_Data._Life -= 1;
    // Stored before the offer opens, so leaving the game during the offer does not give the revive
    // back.
    DiceStore::SaveInts(*_Game);
    Msg::Send(MsgID::OpenContinue, left, 0, [] { GameOverWnd(); });
}

// The board is cleared at once, but ResetGame waits for the result window's callback, so the score
// is still in the model while that window opens.
void GameCenter::GameOverWnd() {
    DiceTools::DeleteAll();
    GlobalData::_Start = false;
    Later(2.0f, [] {
        Interstitial([] {
            Msg::Send(MsgID::OpenDiceResultWnd, 0, 0, [] {
                ResetGame();
                Msg::Send(MsgID::DiceRestart);
            });
        });
    });
}

// The direct ending, with no result window: the score is reset in the same call that clears the
// board.
void GameCenter::GameOver() {
    DiceTools::DeleteAll();
    ResetGame();
}

void GameCenter::Replay() {
    Later(1.0f, [] {
        Interstitial([] {
            // The old game stays as it is until the interstitial step is over, and only then is it
            // cleared and reset.
            GameOver();
            Later(1.0f, [] { Msg::Send(MsgID::DiceRestart); });
        });
    });
}

void GameCenter::ResetGame() {
    if (!_Game) return;
    _Game->ResetData();
    for (const char* key : DiceGameData::kResetOnly) PlayerPrefsMgr::SetInt(key, 0);
    // Runs after the model's reset, so the fresh values are the ones stored and shown.
    ScoreChanged(false);
}

void GameCenter::Interstitial(const std::function<void()>& then) {
    // The flag is shared because the callback may be copied; all copies see the same one, so
    // `then` runs at most once however often the receiver calls back.
    auto done = std::make_shared<bool>(false);
    auto once = [done, then](bool) {
        if (*done) return;
        *done = true;
        if (then) then();
    };
    // With no receiver `once` is called directly, since the game would otherwise wait for a
    // callback that never comes.
    if (!Msg::Send(MsgID::ShowInterstitial, MsgCallbackBool(once))) {
        engine::Log::Warning("Dice: nobody shows interstitials; the game goes on without one");
        once(false);
    }
}

}  // namespace Dice
