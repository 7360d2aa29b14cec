/*
 * Runs the water sort by turning bus messages into calls on the board controller, the window, the
 * tutorial and the win window. A start loads a playable level into _Ctrl, builds the window anew
 * and draws the board from the controller's group. After that the board view reports back through
 * SetWin, which either begins the delayed win or offers the extra bottle. The win window's
 * callback leads through NextLv and Restart back to Start. Progress lives in the static
 * GameParams, and the stored copy is written as the values change.
 */
#include "games/water/GameEventListen.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/Finger.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "services/ranking/GameServicesIds.h"
#include "framework/util/StringFormat.h"
#include "games/water/DefinePanel.h"
#include "games/water/DefineUI.h"
#include "games/water/DrawLine.h"
#include "games/water/GameOverWnd.h"
#include "games/water/GameWnd.h"
#include "games/water/Guide.h"
#include "games/water/OtherPanel.h"
#include "games/water/WaterUI.h"
#include "games/water/model/BgThemeData.h"
#include "games/water/model/BottleColorManager.h"
#include "games/water/model/BottleThemeData.h"
#include "games/water/model/GameParams.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "shell/misc/DataLogWnd.h"
#include "shell/online/SignWnd.h"

namespace WaterSort {

namespace {
// The water-sort level leaderboard; the game services give it its real id.
bool winOnPlay = false;
}  // namespace

GameEventListen::GameEventListen() {
    RegisterPools();
    _Inst = this;
}

GameEventListen::~GameEventListen() {
    if (_Inst == this) _Inst = nullptr;
    // The delayed win call captures this object, so it has to be killed before the members go.
    CancelWin();
    _GameOverWnd.reset();
    _GameWnd.reset();
    if (DataLogWnd::WaterSortText()) DataLogWnd::WaterSortText() = nullptr;
    // The hooks set in InitMgr are taken back, so neither window calls into a game that has ended.
    SignWnd::AddDefineNum() = nullptr;
}

void GameEventListen::RegisterPools() {
    PoolsMgr::RegisterCreator(PoolType::DefineUI, [] { return static_cast<IPool*>(new DefineUI()); });
    PoolsMgr::RegisterCreator(PoolType::WaterUI, [] { return static_cast<IPool*>(new WaterUI()); });
    PoolsMgr::RegisterCreator(PoolType::DrawLine, [] { return static_cast<IPool*>(new DrawLine()); });
}

void GameEventListen::LoadParams() {
    GameParams::FromStored([](const char* key, int32_t def) { return PlayerPrefsMgr::GetInt(key, def); });
    BottleThemeData::InitSelectBottle(PlayerPrefsMgr::GetString(BottleThemeData::_BottleStatusKey));
    BgThemeData::InitSelectBg(PlayerPrefsMgr::GetString(BgThemeData::_BgStatusKey));
}

void GameEventListen::SaveParams() {
    for (const auto& s : GameParams::ToStored()) PlayerPrefsMgr::SetInt(s.key, s.value);
}

void GameEventListen::ReportLevel(int32_t lv) {
    Msg::Send(MsgID::ReportScore, GameServicesIds::BoardId(GameServicesIds::WaterLevel), static_cast<int64_t>(lv));
    Msg::Send(MsgID::RefashPhb);
}

// The order matters: the finished level is reported before the counter moves on. Completing level
// 7 reports 7 and then stores 8. The restart count begins again at 0 for the new level.
void GameEventListen::UpdateLv() {
    ReportLevel(GameParams::_CurLv);
    GameParams::_CurLv += 1;
    PlayerPrefsMgr::SetInt(GameParams::_CurLvKey, GameParams::_CurLv);
    Msg::Send(MsgID::CompleteTask, TaskType::Water_Complete_Lv, 1, true);
    Msg::Send(MsgID::UpLv, 3);
    GameParams::_WaterRestartNum = 0;
}

void GameEventListen::AddDefineNum(int32_t n) {
    GameParams::_FreeAddNum += n;
    PlayerPrefsMgr::SetInt(GameParams::_AddKey, GameParams::_FreeAddNum);
}

// Stored values are loaded before the messages are bound, so a start never runs on unloaded
// progress. The text hook reads GameParams when it is called and so shows the current level.
void GameEventListen::InitMgr() {
    LoadParams();
    DataLogWnd::WaterSortText() = [] {
        return StringFormat::Format("[color=#3FFF11]{0}[/color]/{1}", GameParams::_CurLv, GameParams::_MaxLv);
    };
    SignWnd::AddDefineNum() = [](int32_t n) { AddDefineNum(n); };
    BindMessages();
    GameCoreBase::InitMgr();
}

// Gives null unless the window has a live component. Handlers test this one result instead of
// checking the pointer and the component separately.
GameWnd* GameEventListen::Window() const { return _GameWnd && _GameWnd->_Exist() ? _GameWnd.get() : nullptr; }

void GameEventListen::BindMessages() {
    MessagerBase::Bind(MsgID::OpenWaterSort, [this](IMsg* m) -> IMsgRst* { return Start(m); });
    MessagerBase::Bind(MsgID::WaterRestart, [this](IMsg* m) -> IMsgRst* { return Restart(m); });
    MessagerBase::Bind(MsgID::RefashTheme, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window(); w && _Ctrl) w->RefashTheme(_Ctrl->_Group);
        return nullptr;
    });
    MessagerBase::Bind(MsgID::CloseWater, [this](IMsg* m) -> IMsgRst* { return Close(m); });
    MessagerBase::Bind(MsgID::TestPullBottle, [this](IMsg* m) -> IMsgRst* {
        auto* v = dynamic_cast<MsgInt2*>(m);
        if (auto* w = Window(); w && v && w->_DefinePanel) w->_DefinePanel->TestPullBottle(v->_Value1, v->_Value2);
        return nullptr;
    });
    MessagerBase::Bind(MsgID::TestNormalWaterEffect, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window(); w && w->_DefinePanel) w->_DefinePanel->OnTestNormalWaterEffect();
        return nullptr;
    });
    MessagerBase::Bind(MsgID::TestPourWaterEffect, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window(); w && w->_DefinePanel) w->_DefinePanel->OnTestPourWaterEffect();
        return nullptr;
    });
    const MsgID steps[] = {MsgID::WaterGuide1, MsgID::WaterGuide2, MsgID::WaterGuide3, MsgID::WaterGuide4,
                           MsgID::WaterGuide5, MsgID::WaterGuide6, MsgID::WaterGuide7, MsgID::WaterGuide8};
    for (int32_t i = 0; i < 8; ++i) {
        // The index is captured by value, so each message keeps its own step: WaterGuide3 runs
        // step 2. Steps after the first stop the finger left by the step before.
        MessagerBase::Bind(steps[i], [this, i](IMsg*) -> IMsgRst* {
            if (i > 0) StopGuide();
            OnGuideStep(i);
            return nullptr;
        });
    }
    MessagerBase::Bind(MsgID::NextGuide1, [this](IMsg*) -> IMsgRst* {
        if (!GuideRunning()) return nullptr;
        if (auto* w = Window()) w->CanTouch();
        // Up to step 2 this message only gives touch back; from step 3 on it also moves the
        // tutorial forward. Whether the tutorial runs is asked again afterwards, so the buttons
        // return at once if that call ended it.
        if (_Guide->_Step > 2) _Guide->Update();
        if (!GuideRunning())
            if (auto* w = Window()) w->ShowBtn(true);
        return nullptr;
    });
    MessagerBase::Bind(MsgID::RefashBgTheme, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window(); w && _Ctrl) {
            w->RefashBgTheme();
            w->RefashTheme(_Ctrl->_Group);
        }
        return nullptr;
    });
    MessagerBase::Bind(MsgID::RefashBottleTheme, [this](IMsg*) -> IMsgRst* {
        if (auto* w = Window(); w && _Ctrl) w->RefashTheme(_Ctrl->_Group);
        return nullptr;
    });
}

// Loads _CurLv into the controller and moves past rows that SetData refuses, with the number of
// tries bounded by kLastRow. False means the board has no bottles and nothing may be shown.
bool GameEventListen::StartLevel() {
    if (!_Ctrl) _Ctrl = std::make_unique<WaterSortCtrl>();
    // Every start plays from a fresh history, however the level is entered.
    _Ctrl->Reset();
    _AddPaid = false;
    bool skipped = false;
    // A malformed row is never played: the next playable level starts instead.
    for (int32_t tries = 0; tries < GameParams::kLastRow; ++tries) {
        if (_Ctrl->SetData(GameParams::_CurLv)) break;
        engine::Log::Error("water sort: level " + std::to_string(GameParams::_CurLv) +
                           " cannot be played; moving on to the next level");
        GameParams::_CurLv += 1;
        skipped = true;
    }
    if (_Ctrl->_Group._Bottles.empty()) {
        engine::Log::Error("water sort: no playable level found");
        return false;
    }
    // A skip is stored only once a playable level is found. If level 12 is refused and 13 loads,
    // 13 is stored, and the next run does not meet the bad row again.
    if (skipped) PlayerPrefsMgr::SetInt(GameParams::_CurLvKey, GameParams::_CurLv);
    return true;
}

IMsgRst* GameEventListen::Start(IMsg* msg) {
    CancelWin();
    // The bottle theme is set again further down, because StartLevel may have moved _CurLv on.
    BottleThemeData::Reset(GameParams::_CurLv);
    if (!_Guide) _Guide = std::make_unique<Guide>();
    if (!_GameWnd) _GameWnd = std::make_unique<GameWnd>(this);
    _GameWnd->_listen = this;
    // Kept from before StartLevel, since comparing it with _CurLv afterwards is how a skipped
    // level is noticed.
    const int32_t asked = GameParams::_CurLv;
    if (!StartLevel()) {
        Msg::Send(MsgID::OpenMain);
        return nullptr;
    }
    const bool skipped = asked != GameParams::_CurLv;
    BottleThemeData::Reset(GameParams::_CurLv);
    Msg::Send(MsgID::CompareScore, GameParams::_CurLv);
    // The component is always built anew, also when the game was left open.
    _GameWnd->CloseNow();
    _GameWnd->Open();
    // Without a component there is nothing to draw on, so the tutorial and the base start are left
    // out too.
    if (!_GameWnd->_Exist()) return nullptr;
    _GameWnd->Sync2UI(_Ctrl->_Group);
    // Goes before ShowBtn, because the buttons are hidden or shown by whether the tutorial is
    // running after this update.
    _Guide->Update();
    _GameWnd->ShowBtn(!GuideRunning());
    const int32_t lv = GameParams::_CurLv;
    const std::vector<std::string> blanks{"", ""};
    if (skipped) {
        _GameWnd->SetTips("这一关无法打开，已为你跳到下一关", false, nullptr);
    } else if (!GuideRunning()) {
        // A skip notice goes before these hints, and a running tutorial suppresses them. Levels 3
        // and 4 get the long form, 5 and 6 the short one, and 10, 20 and so on up to 100 the hint
        // about several bottles.
        if (lv == 3 || lv == 4) _GameWnd->SetTips("顶部{0}颜色相同{1}，才可以倒入", true, &blanks);
        else if (lv == 5 || lv == 6) _GameWnd->SetTips("顶部{0}颜色相同{1}，才可以倒入", false, &blanks);
        else if (lv % 10 == 0 && lv <= 100) _GameWnd->SetTips("提示:大师可以操作多个瓶子排序!", false, nullptr);
    }
    GameCoreBase::Start(msg);
    return nullptr;
}

IMsgRst* GameEventListen::Restart(IMsg* msg) {
    CancelWin();
    if (_GameWnd) _GameWnd->CloseNow();
    if (_Ctrl) _Ctrl->Reset();
    Start(msg);
    return GameCoreBase::Restart(msg);
}

IMsgRst* GameEventListen::Close(IMsg* msg) {
    Msg::Send(MsgID::OpenMain);
    CancelWin();
    // Abandon drops the win window's callback before closing it. A plain close would run NextLv
    // and start a level while the player is leaving.
    if (_GameOverWnd) _GameOverWnd->Abandon();
    if (_GameWnd) _GameWnd->CloseNow();
    if (GuideRunning()) StopGuide();
    return GameCoreBase::Close(msg);
}

IMsgRst* GameEventListen::Play(IMsg* msg) {
    IMsgRst* r = GameCoreBase::Play(msg);
    // A win that fell due during a pause is taken up here, once the base class has put the game
    // back in play. SetWin checks the board again and waits its full second anew.
    if (winOnPlay && status == GameCoreStatus::PLAYER) {
        winOnPlay = false;
        SetWin();
    }
    return r;
}

// Clears every trace of a win that is due but not yet shown: the timer, its flag and the one kept
// over a pause. A win window already open is not touched.
void GameEventListen::CancelWin() {
    if (winWait_) winWait_->Kill();
    winWait_ = nullptr;
    isOpenOverWnd = false;
    winOnPlay = false;
}

// Covers the three stages of a win: the one-second wait, the wait for a pause to end, and the
// window on screen.
bool GameEventListen::WinPending() const {
    return isOpenOverWnd || winOnPlay || (_GameOverWnd && _GameOverWnd->_IsShow());
}

bool GameEventListen::IsWin() const { return _Ctrl && _Ctrl->IsWin(); }

// Handles both outcomes of a settled board. A won board starts the one-second wait; any other
// updates the tip for the extra bottle, unless that bottle has already been added.
void GameEventListen::SetWin() {
    if (!_Ctrl) return;
    if (_Ctrl->IsWin()) {
        // A second call during the wait or with the window open does nothing, so one win cannot
        // count the level twice.
        if (isOpenOverWnd || (_GameOverWnd && _GameOverWnd->_IsShow())) return;
        isOpenOverWnd = true;
        const int32_t lv = GameParams::_CurLv;
        winWait_ = gui::GTween::DelayedCall(1.0f);
        winWait_->SetTarget(static_cast<const void*>(this));
        winWait_->OnComplete([this, lv] {
            // Both are cleared before the checks below, so that an early return leaves the manager
            // ready to accept a later win.
            winWait_ = nullptr;
            isOpenOverWnd = false;
            // Decided now: the same level, still won, still on screen and in play.
            if (lv != GameParams::_CurLv || !IsWin() || !Window() || !_GameWnd->_IsShow()) return;
            if (status == GameCoreStatus::STOP) {
                // The win window does not open over a paused game; Play picks the win up from this
                // flag.
                winOnPlay = true;
                return;
            }
            if (status != GameCoreStatus::PLAYER) return;
            if (!_GameOverWnd) _GameOverWnd = std::make_unique<GameOverWnd>();
            _GameOverWnd->SetCb([this] { NextLv(); });
            _GameOverWnd->Open();
            UpdateLv();
        });
        return;
    }
    if (!_Ctrl->AddBottleed()) SetAddTip();
}

// False means the controller had nothing to undo, and the view is left as it is.
bool GameEventListen::Back() {
    if (!_Ctrl || !_Ctrl->Back()) return false;
    if (auto* w = Window()) w->RefashData(_Ctrl->_Group);
    return true;
}

bool GameEventListen::OnAdd() {
    if (!_Ctrl || !_Ctrl->OnAdd()) return false;
    if (auto* w = Window()) w->RefashTheme(_Ctrl->_Group);
    return true;
}

bool GameEventListen::AddBottleed() const { return _Ctrl && _Ctrl->AddBottleed(); }

void GameEventListen::SetAddTip() {
    if (auto* w = Window(); w && w->_OtherPanel && _Ctrl) w->_OtherPanel->SetAddTip(_Ctrl->NeedTipAdd());
}

// Counts the current level as completed, reports included, and then starts the next. NextLv only
// restarts, because SetWin has already called UpdateLv by the time the win window closes.
void GameEventListen::PassLv() {
    UpdateLv();
    Restart(nullptr);
}

void GameEventListen::NextLv() { Restart(nullptr); }

void GameEventListen::StopGuide() { Finger::Stop(); }

void GameEventListen::NextGuide() {
    if (_Guide) _Guide->Update();
}

bool GameEventListen::GuideRunning() const { return _Guide && _Guide->_OnGuide; }

void GameEventListen::EndGuide() {
    if (_Guide) _Guide->End();
    Finger::Stop();
    if (auto* w = Window()) {
        if (w->_DefinePanel) w->_DefinePanel->_GuideIndex = -1;
        w->CanTouch();
        w->SetTips("", true, nullptr);
        w->ShowBtn(true);
    }
}

void GameEventListen::SyncBoard(const std::vector<Bottle::Units>& views) {
    if (_Ctrl) _Ctrl->SetData(views);
}

}  // namespace WaterSort

namespace WaterSort {

// Plays one tutorial step, numbered 0 to 7 as bound in BindMessages. Even steps lift a bottle and
// odd ones pour onto another. The board is checked first, and a step that does not fit it ends the
// tutorial.
void GameEventListen::OnGuideStep(int32_t step) {
    GameWnd* w = Window();
    if (!w || !w->_DefinePanel) return;
    DefinePanel& p = *w->_DefinePanel;
    struct Step {
        int32_t bottle;
        bool target;  // the bottle poured onto (arrow), else the one to lift
        const char* text;
        int32_t colour;  // colour row of the label's marked words, 0 for none
    };
    static const Step kSteps[8] = {
        {0, false, "点击瓶子，倒入{0}相同颜色{1}的水", 1}, {1, true, "点击瓶子，倒入{0}相同颜色{1}的水", 1},
        {0, false, "只有相同颜色液体，才可以相互倒入瓶子顶部！", 0}, {2, true, "任何颜色都可以倒入空瓶", 0},
        {1, false, "顶部{0}颜色相同{1}，才可以倒入", 2}, {0, true, "顶部{0}颜色相同{1}，才可以倒入", 2},
        {1, false, "顶部{0}颜色相同{1}，才可以倒入", 1}, {2, true, "顶部{0}颜色相同{1}，才可以倒入", 1}};
    const Step& s = kSteps[step];
    // A board may have fewer bottles than the table expects, so the index is tested before the
    // lookup.
    const bool exists = s.bottle < static_cast<int32_t>(p._Defines.size());
    DefineUI* d = exists ? p._Defines[static_cast<size_t>(s.bottle)] : nullptr;
    // A step that cannot be carried out under the pour rule ends the tutorial
    // rather than holding the player on a bottle that will not pour.
    bool ok = d && d->_Poureding == 0;
    // A pour needs a bottle already lifted. Step 1, for example, passes only if the selected
    // bottle can pour onto bottle 1. A lift needs water on top, and 0 means there is none.
    if (ok && s.target) ok = p._Select && p._Select->CanPour(d);
    if (ok && !s.target) ok = d->TopWater() != 0;
    if (!ok) {
        engine::Log::Warning("water sort: tutorial step " + std::to_string(step + 1) +
                             " cannot run on this board; the tutorial ends");
        EndGuide();
        return;
    }
    if (s.target) p.OnWaterGuide2(s.bottle);
    else p.OnWaterGuide1(s.bottle);
    if (step == 0) p.ShowBigArrow();
    if (s.colour > 0) {
        // The label's marks are coloured from the bottle palette; if the row is missing, white is
        // used.
        const BottleColor* row = BottleColorManager::GetSingleData(s.colour);
        const std::vector<std::string> args{"[color=" + (row ? row->Value : std::string("#FFFFFF")) + "]", "[/color]"};
        w->SetTips(s.text, true, &args);
    } else {
        w->SetTips(s.text, true, nullptr);
    }
}

}  // namespace WaterSort
