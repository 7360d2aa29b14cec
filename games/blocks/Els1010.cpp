/*
 * Controls a block game with a four-slot tray: it owns the board, the score, the tray controller
 * and the windows, and joins them through messages. InitMgr loads the stored values and binds the
 * handlers; Start then builds the guide, controller and window and fills the tray. During play, a
 * score message goes through SetScore, which stores it and handles a new best, and a tray change
 * leads to a redraw and an end-of-game test. Over1010 chooses how a game ends, and a restart
 * clears the state and goes through StartGame again. Most handlers work through Window(), which
 * may be null.
 */
#include "games/blocks/Els1010.h"

#include "framework/util/CSharpMath.h"
#include "services/ranking/GameServicesIds.h"

#include <memory>

#include "engine/Log.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/clock/TimeUtils.h"
#include "framework/effects/FlareStar.h"
#include "framework/effects/Finger.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsBestWnd.h"
#include "games/blocks/ElsContinueWnd.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/ElsOverWnd.h"
#include "games/blocks/ElsPanelUI.h"
#include "games/blocks/ElsUnitUI.h"
#include "games/blocks/Guide.h"
#include "games/blocks/OtherPanel.h"
#include "games/blocks/ProtectionWnd.h"
#include "games/blocks/ToolsPanel.h"
#include "games/blocks/model/Av7Day.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace {

Sudu::SuduDate Today() {
    return {Morrowfen::TimeUtils::_Year(), Morrowfen::TimeUtils::_MonthKey(), Morrowfen::TimeUtils::_WeekKey(),
            Morrowfen::TimeUtils::_DayKey()};
}

// Plain functions handed to the score log, so that it reaches the stored values only through them.
int32_t Read(const std::string& key) { return PlayerPrefsMgr::GetInt(key, 0); }
void Write(const std::string& key, int32_t v) { PlayerPrefsMgr::SetInt(key, v); }

// Runs fn once: on the ad's answer or, should none come, after the watchdog.
MsgCallbackBool Once(float watchdog, std::function<void(bool)> fn) {
    // The flag and the function are shared between the timer and the returned callback, since
    // either may run long after this call has returned. Whichever comes first sets the flag before
    // it runs fn, so even an answer that arrives during fn cannot run it again.
    auto done = std::make_shared<bool>(false);
    auto run = std::make_shared<std::function<void(bool)>>(std::move(fn));
    gui::GTween::DelayedCall(watchdog)->OnComplete([done, run] {
        if (*done) return;
        *done = true;
        engine::Log::Warning("Blocks: no answer from the ad; the game goes on");
        (*run)(false);
    });
    return [done, run](bool ok) {
        if (*done) return;
        *done = true;
        (*run)(ok);
    };
}

}  // namespace

Els1010::Els1010() {
    PoolsMgr::RegisterCreator(PoolType::ElsUnitUI, [] { return static_cast<IPool*>(new ElsUnitUI()); });
    // Statics of an earlier run in this process start again.
    _Guide.reset();
    ElsPanelUI::_PlayerNum = 0;
    ElsParams::_LogScoreNum = 0;
    _Inst = this;
}

// The windows go before the controller, while the object that the main window and the dialog
// callbacks refer to still has its other members.
Els1010::~Els1010() {
    _Wnd.reset();
    _OverWnd.reset();
    _ProtectionWnd.reset();
    _ContinueWnd.reset();
    _BestWnd.reset();
    _Ctrl.reset();
    _Guide.reset();
    // A newer instance may have put itself here in its constructor; its pointer must stay.
    if (_Inst == this) _Inst = nullptr;
}

// Null both before the window is first made and while it does not exist on screen, so every caller
// has to test the result.
ElsAddOneWnd* Els1010::Window() const { return _Wnd && _Wnd->_Exist() ? _Wnd.get() : nullptr; }

std::array<int32_t, 4> Els1010::StoredTray() {
    std::array<int32_t, 4> v{};
    // A slot that was never stored reads as 0.
    for (int32_t s = 0; s < 4; ++s) v[static_cast<size_t>(s)] = PlayerPrefsMgr::GetInt(ElsAddOneCtrl::SlotKey(s), 0);
    return v;
}

std::array<int32_t, 4> Els1010::StoredRotations() {
    std::array<int32_t, 4> v{};
    for (int32_t s = 0; s < 4; ++s)
        v[static_cast<size_t>(s)] = PlayerPrefsMgr::GetInt(ElsAddOneCtrl::RotateKey(s), 0);
    return v;
}

void Els1010::InitMgr() {
    // The logs and the seven-game counter exist before the first score is set.
    _Log = Sudu::SuduLog{};
    _Log.Init(Today(), Read, Write);
    Av7Day::AvData(PlayerPrefsMgr::GetInt(Av7Day::kToolsNum, 0), PlayerPrefsMgr::GetString(Av7Day::kToolsScore7Day),
                   PlayerPrefsMgr::GetInt(Av7Day::kClassicNum, 0),
                   PlayerPrefsMgr::GetString(Av7Day::kClassicScore7Day));
    // The best is loaded before the score, because SetScore below compares against it.
    _Params._MaxScore = PlayerPrefsMgr::GetInt(ElsParams::kMaxScoreKey, 0);
    int32_t score = PlayerPrefsMgr::GetInt(ElsParams::kScoreKey, 0);
    if (score < 0 || _Params._MaxScore < 0) {
        engine::Log::Warning("Blocks: a stored score is negative; it starts from 0");
        if (score < 0) score = 0;
        if (_Params._MaxScore < 0) _Params._MaxScore = 0;
    }
    // Keeps the best as it was at loading time; the game-over window later receives it beside the
    // current best.
    _Params._PreMaxScore = _Params._MaxScore;
    _Params.score = 0;
    // The stored score takes the same path as a score earned in play. The handlers are bound only
    // afterwards, so an ElsBest message sent from here does not reach this object's own handler
    // and open the best window.
    SetScore(score);
    // Without a stored value the player starts with one free switch and three free rotations.
    ElsParams::_FreeSwitchNum = PlayerPrefsMgr::GetInt("_FreeSwitchNum", 1);
    ElsParams::_FreeRotateNum = PlayerPrefsMgr::GetInt("_FreeRotateNum", 3);
    Bindings();
    GuideBindings();
    GameCoreBase::InitMgr();
}

// The score is stored on every call; everything after the early return happens only for a new
// best. The new best is stored and reported before the other parts of the game are told about it.
void Els1010::SetScore(int32_t value) {
    const ElsParams::ScoreChange c = _Params._Score(value);
    PlayerPrefsMgr::SetInt(ElsParams::kScoreKey, _Params.score);
    if (!c.best) return;
    // The 0 makes OnBests only announce the best, without ending the game.
    if (c.passedBest) Msg::Send(MsgID::ElsBest, 0);
    PlayerPrefsMgr::SetInt(ElsParams::kMaxScoreKey, _Params._MaxScore);
    ReportBest();
    _Log.OnBest(value, Today(), Write);
    Msg::Send(MsgID::CompareScore, _Params._MaxScore);
    Msg::Send(MsgID::CompleteTask, TaskType::Els1010Score, _Params._MaxScore, false);
}

void Els1010::ReportBest() {
    Msg::Send(MsgID::ReportScore, GameServicesIds::BoardId(GameServicesIds::BlockBest),
              static_cast<int64_t>(_Params._MaxScore));
}

// The handlers get their payload through dynamic_cast, so a missing message or one of another type
// becomes null and is tested rather than used. Handlers that need the window do nothing while it
// is gone.
void Els1010::Bindings() {
    Bind(MsgID::TaskRed, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        if (auto* w = Window(); w && i) w->ShowTaskRed(i->_Value);
        return nullptr;
    });
    Bind(MsgID::Start1010AddOne, [this](IMsg* m) { return Start(m); });
    Bind(MsgID::Refash1010Group, [this](IMsg*) -> IMsgRst* {
        RefashGroupAndTest();
        return MsgRstInt::One();
    });
    Bind(MsgID::ElsAddScore, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt3*>(m);
        if (!r) {
            engine::Log::Error("Els1010: ElsAddScore needs three integers");
            return MsgRstInt::One();
        }
        // The two parts are added in 64 bits and the total stops at the int32 maximum: 2147483640
        // plus 10 and 5 gives 2147483647. The score counts and is stored even when the window is
        // gone.
        SetScore(CSharpMath::SatAdd(_Params.score, static_cast<int64_t>(r->_Value1) + r->_Value2));
        if (auto* w = Window()) {
            w->SetScore(_Params.score, _Params._MaxScore, r->_Value1, r->_Value2);
            w->SaveData();
            w->PlayEffect(r->_Value3);
        }
        return MsgRstInt::One();
    });
    Bind(MsgID::RefashButtom, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        // Without a number in the message the slot is -1, which names none of the four slots.
        const int32_t slot = i ? i->_Value : -1;
        if (_Guide && _Guide->_OnGuide) Finger::Stop();
        // The redraw and the end-of-game test run only when the controller returns true. The guide
        // is updated after that, so it sees the changed tray.
        if (_Ctrl && _Ctrl->RefashButtom(slot, _Board, _Params.score)) RefashGroupAndTest();
        if (_Guide) _Guide->Update();
        if (auto* w = Window()) w->ClearAllTips();
        return MsgRstInt::One();
    });
    Bind(MsgID::SwitchButtom, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt2*>(m);
        // The slot must be in range and hold a group before anything happens, so no coins are
        // spent on an empty or invalid slot.
        if (_Ctrl && i && i->_Value1 >= 0 && i->_Value1 < 4 && _Ctrl->_Groups[static_cast<size_t>(i->_Value1)]) {
            _Ctrl->OnSwitchButtom(i->_Value1, i->_Value2);
            Msg::UseCoin(ElsParams::_PushDCoin);
        }
        return MsgRstInt::One();
    });
    Bind(MsgID::Restart1010, [this](IMsg* m) { return Restart(m); });
    Bind(MsgID::Close1010, [this](IMsg* m) { return Close(m); });
    Bind(MsgID::GetDPos, [this](IMsg* m) -> IMsgRst* {
        auto* v = dynamic_cast<MsgVec2B*>(m);
        auto* w = Window();
        // Without a window or a position the answer is false.
        return MsgRstBool::Get(w && v && w->GetDPos(v->_Vec2.x, v->_Vec2.y, v->_B));
    });
    Bind(MsgID::SwitchBtm, [this](IMsg* m) -> IMsgRst* {
        auto* v = dynamic_cast<Msg1010GroupUI*>(m);
        if (auto* w = Window(); w && v) w->SwitchBtm(v->_GroupUI);
        return MsgRstInt::One();
    });
    Bind(MsgID::PlayNoCoin, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window()) w->PlayNoCoin();
        return nullptr;
    });
    Bind(MsgID::OpenNoMoveWnd, [this](IMsg*) -> IMsgRst* {
        OpenNoMove();
        return MsgRstInt::One();
    });
    Bind(MsgID::Over1010, [this](IMsg*) { return Over1010(); });
    Bind(MsgID::Open1010OverWnd, [this](IMsg* m) { return Over(m); });
    Bind(MsgID::PushD, [](IMsg*) -> IMsgRst* {
        // Answers whether the action may go ahead: with enough coins, or at no charge condition
        // while the guide is running. Nothing is spent here.
        if (Msg::GetCoins() >= ElsParams::_PushDCoin) return MsgRstBool::Get(true);
        return MsgRstBool::Get(_Guide && _Guide->_OnGuide);
    });
    Bind(MsgID::ElsMaxScore, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_Params._MaxScore); });
    Bind(MsgID::ElsScore, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_Params.score); });
    Bind(MsgID::ElsBest, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        OnBests(i ? i->_Value : 0);
        return nullptr;
    });
    Bind(MsgID::ElsClearAllTip, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window()) w->ClearAllTips();
        return nullptr;
    });
    Bind(MsgID::PlareStar, [this](IMsg* m) -> IMsgRst* {
        auto* v = dynamic_cast<MsgVec*>(m);
        auto* w = Window();
        // Tested before the pool is asked, so no star is taken out that could not be given a start
        // and a target.
        if (!v || !w) return nullptr;
        if (auto* star = dynamic_cast<FlareStar*>(PoolsMgr::Get(PoolType::FlareStar))) star->SetValue(v->_Vec, w->_StarPos());
        return nullptr;
    });
    Bind(MsgID::AddShow, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        if (auto* w = Window(); w && i) w->AddShow(i->_Value);
        return nullptr;
    });
    Bind(MsgID::RefashTools, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window()) w->RefashTools();
        return nullptr;
    });
}

// Needs both the window and the controller. The groups are redrawn from the controller first, and
// the window then runs its end-of-game test.
void Els1010::RefashGroupAndTest() {
    auto* w = Window();
    if (!w || !_Ctrl) return;
    w->RefashGroup(*_Ctrl);
    w->GameOver();
}

IMsgRst* Els1010::Start(IMsg* msg) {
    // Made before StartGame, which asks the guide whether it is running. It is kept across
    // restarts.
    if (!_Guide) _Guide = std::make_unique<ELS::Guide>(*this);
    StartGame();
    GameCoreBase::Start(msg);
    return nullptr;
}

// Shared by the first start and by every restart: the controller and the window are made only
// once, and the window is opened each time.
void Els1010::StartGame() {
    _IsStart = true;
    if (!_Ctrl) {
        _Ctrl = std::make_unique<ElsAddOneCtrl>(_Pool);
        // The controller saves each slot through these callbacks under the same keys that
        // StoredTray and StoredRotations read, which is how a tray comes back at the next start.
        _Ctrl->_Store = [](int32_t slot, int32_t v) { PlayerPrefsMgr::SetInt(ElsAddOneCtrl::SlotKey(slot), v); };
        _Ctrl->_StoreRotate = [](int32_t slot, int32_t v) {
            PlayerPrefsMgr::SetInt(ElsAddOneCtrl::RotateKey(slot), v);
        };
    }
    if (!_Wnd) _Wnd = std::make_unique<ElsAddOneWnd>(*this);
    _Wnd->Open();
    // Asked for only after Open, since Window() returns null for a window that does not exist yet.
    auto* w = Window();
    if (w && w->_OtherPanel) {
        w->_OtherPanel->SetMaxValue(_Params._MaxScore);
        w->_OtherPanel->SetValue(_Params.score, 0, 16, 40);
    }
    // While the guide is running it takes over here, and the stored tray is not loaded.
    if (_Guide && _Guide->_OnGuide) {
        _Guide->Update();
        return;
    }
    _Ctrl->InitButtom(StoredTray(), StoredRotations());
    RefashGroupAndTest();
}

bool Els1010::OnUpdate(int32_t tick) {
    // Before the start and after closing, only the base class ticks.
    if (!_IsStart) return GameCoreBase::OnUpdate(tick);
    // The tray's own update is held back during the guide. The redraw and the test follow only
    // when the controller reports a change, not on every tick.
    if (_Ctrl && !(_Guide && _Guide->_OnGuide) && _Ctrl->OnUpdate(_Board, _Params.score)) RefashGroupAndTest();
    if (auto* w = Window()) w->OnUpdate(tick);
    return GameCoreBase::OnUpdate(tick);
}

// Starts a new game in the same session. With keepScore the board and the tray are cleared but the
// score stays, which is what the protection window offers.
void Els1010::RestartGame(bool keepScore) {
    // Reset is called only when the score is not kept, because the condition stops at keepScore.
    // When it returns true, the seven-game values are stored again.
    if (!keepScore && _Params.Reset()) {
        PlayerPrefsMgr::SetInt(Av7Day::kToolsNum, Av7Day::_ToolsNum);
        PlayerPrefsMgr::SetString(Av7Day::kToolsScore7Day, Av7Day::ToText(Av7Day::_ToolsScore7Day));
    }
    if (!keepScore) PlayerPrefsMgr::SetInt(ElsParams::kScoreKey, 0);
    if (auto* w = Window()) {
        // The data is reset while the window still exists; StartGame opens the window again below.
        w->DataReset(false, 4);
        w->Close();
    } else {
        // The window is gone: the stored game is cleared without its views.
        PlayerPrefsMgr::DeleteKey(ElsBoard::kZfxDic);
        PlayerPrefsMgr::SetInt(ELS_1010_TOOLS::Tools_RewardBar::kLevelKey, 0);
        PlayerPrefsMgr::SetInt(ELS_1010_TOOLS::Tools_RewardBar::kValueKey, 0);
        _Board.ResetTiles();
    }
    // The tray is emptied before StartGame reads the stored slots again.
    if (_Ctrl) _Ctrl->Reset(4);
    _IsStart = false;
    // Allows the new game one offer to continue.
    _IsContinued = false;
    StartGame();
}

IMsgRst* Els1010::Restart(IMsg* msg) {
    auto* i = dynamic_cast<MsgInt*>(msg);
    // Only a payload of 1 keeps the score; any other number, or no number at all, starts from 0.
    RestartGame(i && i->_Value == 1);
    _Status(GameCoreStatus::PLAYER);
    return GameCoreBase::Restart(msg);
}

IMsgRst* Els1010::Close(IMsg* msg) {
    if (_Wnd) _Wnd->Close();
    // Nothing is left to tick once the window has gone.
    _IsStart = false;
    Finger::Stop();
    Msg::Send(MsgID::OpenMain);
    return GameCoreBase::Close(msg);
}

void Els1010::OpenNoMove() {
    // Two zero-width spaces keep the line from breaking inside the word.
    Msg::Send(MsgID::OpenDiceNullStep, std::string("没有方块\u200B\u200B可以移动！"), 2, [] {
        // The game goes on to Over1010 whether the ad succeeded or not, and the watchdog covers an
        // ad that never answers.
        Msg::ShowInterstitial(Once(kAdWatchdog, [](bool) { Msg::Send(MsgID::Over1010); }));
    });
}

// Picks one of three endings. A score below half the best opens the protection window: with a best
// of 1000, 499 qualifies (998 < 1000) and 500 does not. Otherwise the player is offered one
// continue, and after that the game-over window opens.
IMsgRst* Els1010::Over1010() {
    const int32_t s = _Params.score, b = _Params._MaxScore;
    if (2 * s < b) {
        if (!_ProtectionWnd) _ProtectionWnd = std::make_unique<ProtectionWnd>();
        // The first choice restarts with the score kept; the second ends the game through OnBests.
        _ProtectionWnd->SetCb([this] { RestartGame(true); }, [this] { OnBests(1); });
        _ProtectionWnd->Open();
        _ProtectionWnd->SetValue(s);
    } else if (_IsContinued) {
        Over(nullptr);
    } else {
        // Set when the offer is made, not when it is accepted, so a second offer needs a restart
        // first.
        _IsContinued = true;
        if (!_ContinueWnd) _ContinueWnd = std::make_unique<ElsContinueWnd>();
        _ContinueWnd->SetCb([this] { Revive(); }, [this] { OnBests(1); });
        _ContinueWnd->Open();
    }
    return MsgRstInt::One();
}

// Continues the same game: the controller supplies new blocks and the window shows them, while the
// score stays as it is. RestartGame is not involved.
void Els1010::Revive() {
    if (!_Ctrl) return;
    _Ctrl->Get3Block();
    if (auto* w = Window()) w->Update3One(*_Ctrl);
    Msg::Send(MsgID::CompleteTask, TaskType::LJ_Continue, 1, true);
}

// With 1 the game is ending and the game-over window must follow; any other value only announces a
// new best during play.
void Els1010::OnBests(int32_t a) {
    if (!_BestWnd) _BestWnd = std::make_unique<ElsBestWnd>();
    if (a != 1) {
        _BestWnd->Show(nullptr);
        _BestWnd->Open();
        return;
    }
    // SetScore raises the best along with the score, so a game that ends on its best has equal
    // values. Any other game goes straight to the game-over window.
    if (_Params.score != _Params._MaxScore) {
        Over(nullptr);
        return;
    }
    // The game-over window is requested by message from the best window's callback, so the two
    // follow one another.
    _BestWnd->Show([] { Msg::Send(MsgID::Open1010OverWnd); });
    _BestWnd->Open();
}

// The window is made once and reused, with its callbacks and scores set on every showing.
// Restarting from it sends 0, so the score is cleared; the other choice closes the game.
IMsgRst* Els1010::Over(IMsg*) {
    if (!_OverWnd) _OverWnd = std::make_unique<ElsOverWnd>();
    _OverWnd->SetCb([] { Msg::Send(MsgID::Restart1010, 0); }, [this] { Close(nullptr); });
    _OverWnd->Open();
    _OverWnd->SetScore(_Params.score, _Params._MaxScore, _Params._PreMaxScore);
    return MsgRstInt::One();
}
