#include "games/dice/windows/DiceMain.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceCollect.h"
#include "games/dice/play/DiceCur.h"
#include "games/dice/play/DiceDaily.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceDragDrop.h"
#include "games/dice/play/DiceDragMgr.h"
#include "games/dice/play/DiceFactory.h"
#include "games/dice/play/DiceGuide.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/DiceUI.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

namespace Dice {

DiceMain::DiceMain(DiceMgr& mgr) : mgr_(mgr) {}

DiceMain::~DiceMain() {
    DiceDragMgr::inst().Cancel();
    DiceDataMgr::_Root = nullptr;
}

bool DiceMain::OnOpen() {
    auto wnd = _Wnd();
    // A new component: the old views and pending steps belong to the old one.
    GameCenter::Abort();
    ++DiceDataMgr::_Generation;
    GuideManager::Clear();
    _DragDrop = std::make_unique<DiceDragDrop>(*this, wnd);
    _Factory = std::make_unique<DiceFactory>(*this, wnd);
    _DiceUI = std::make_unique<DiceUI>(wnd);
    if (auto p = wnd->GetChild("_Pause")) p->onClick().Add([] { Msg::Send(MsgID::Pause); });
    _DiceCollect = std::make_unique<DiceCollect>(wnd);
    _Guide = std::make_unique<DiceGuide>(*this, wnd);
    _DiceCollect->_ToolsGuide = [this] {
        if (_Guide) _Guide->ToolsGuide();
    };
    return UIBase::OnOpen();
}

void DiceMain::ChangeLge() {
    if (_DiceUI) _DiceUI->ChangeLge();
}

bool DiceMain::OnShow() {
    LoadHistory();
    Start();
    return UIBase::OnShow();
}

void DiceMain::LoadHistory() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    // A first tutorial that starts over (it is never saved) starts from a
    // score of 0, so its retries never pile up score.
    if (StaticTool::_IsGuideA() && game->_Factory._Index == 0 && !game->HasCurrent()) GameCenter::ResetGame();
    const std::string text = DiceStore::LoadBoard();
    const int32_t before = game->_Board.Count();
    auto result = game->LoadHistory(text, StaticTool::_IsGuideA(), GameCenter::Now());
    if (result == DiceHistory::LoadResult::NewGame) {
        if (!text.empty()) engine::Log::Warning("Dice: the saved board was not restored; a new game starts");
        DiceStore::SaveBoard(DiceHistory::Clear());
        GameCenter::ScoreChanged(false);
    }
    GameCenter::SyncViews();
    // A full board saved while revives were left (the app quit during the
    // no-move notice or the revive offer): the turn ends again, so the offer
    // or the game over follows as if the board had just filled.
    if (result == DiceHistory::LoadResult::Restored && game->_Board.Count() != before &&
        game->_Board.Count() == DiceBoard::kCells) {
        GlobalData::_IsMerge = true;
        GameCenter::Later(0.5f, [] { GameCenter::OtCheck(); });
    }
}

void DiceMain::Start() {
    GlobalData::_Start = true;
    GlobalData::GameStatus = GAME_STATUS::NONE;
    // Resumes this game only: a broadcast would wake a game the player has left.
    // Called directly, not through the bus, so its answer goes back to its pool here.
    if (auto* answer = dynamic_cast<IPool*>(mgr_.Play(nullptr))) PoolsMgr::Reset(answer);
    if (!StaticTool::_IsGuideA()) Msg::Send(MsgID::DiceStartEffectWnd);
    if (_Factory) _Factory->_CurMgr->SetData(true);
    if (_Guide) _Guide->Guide();
    if (_DiceUI) _DiceUI->Reset();
    if (_DiceCollect) _DiceCollect->Reset();
}

void DiceMain::Daily() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    GameCenter::GameOver();
    game->SetNull();
    if (DiceDaily::SetDaily(*game, GameCenter::Now()) == 0)
        engine::Log::Warning("DiceMain: no daily layout today; the daily game starts on an empty board");
    GameCenter::SyncViews();
    GlobalData::GameStatus = GAME_STATUS::DAILY;
    Reftesh();
    if (_DiceUI) _DiceUI->Reset();
}

void DiceMain::Reftesh() {
    if (_Factory) _Factory->_CurMgr->Tween();
    if (_Guide) _Guide->Refresh();
}

void DiceMain::SetTheme(bool IsOpen) {
    if (_Exist()) {
        if (_Factory) _Factory->_CurMgr->SetData(!DiceDragMgr::inst().dragging());
        DiceGame* game = GameCenter::_Game;
        if (game) {
            // Every die shows its face again, which stamps its time anew.
            const float now = GameCenter::Now();
            for (const BoardDie& d : game->_Board.Dice()) game->_Board.SetValue(d._Key, d._ID, d._SUPER_TYPE, now);
            GameCenter::SyncViews();
        }
    }
    UIBase::SetTheme(IsOpen);
}

bool DiceMain::OnUpdate(int32_t tick) {
    if (_DragDrop && _Exist()) _DragDrop->OnUpdate();
    if (_DiceCollect && _Exist()) _DiceCollect->OnUpdate(tick);
    return UIBase::OnUpdate(tick);
}

}  // namespace Dice
