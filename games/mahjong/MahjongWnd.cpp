/*
 * Builds the six parts of the game window and passes level starts, taps, bombs and ticks on to
 * them. A level start first sets the mode and flags in GlobalData and then starts the parts, which
 * read them. Taps and bombs change MahjongData first, and the board is synced to it afterwards.
 * Delayed steps hold a weak handle to the window and compare a counter, so they lapse when the
 * window is gone or the game has moved on.
 */
#include "games/mahjong/MahjongWnd.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Boom.h"
#include "framework/pools/PoolsMgr.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongEvent.h"
#include "games/mahjong/MahjongGuide.h"
#include "games/mahjong/MahjongNavigation.h"
#include "games/mahjong/MahjongPeng.h"
#include "games/mahjong/MahjongScore.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "shell/pause/MajongPauseWnd.h"

namespace Mahjong {

MahjongWnd::MahjongWnd() : life_(std::make_shared<MahjongWnd*>(this)) {}

// The handle is cleared before the parts go, so a callback that has it locked during the teardown
// finds null. The board, built first in Parts, is released last.
MahjongWnd::~MahjongWnd() {
    *life_ = nullptr;
    _Guide.reset();
    _Event.reset();
    _Navigation.reset();
    _ScoreMgr.reset();
    _Peng.reset();
    _GameCenter.reset();
}

// MahjongScore looks up its text, stars and bar in its constructor, so the window's component must
// exist by now; otherwise those fields stay null for as long as the part lives.
void MahjongWnd::Parts() {
    _GameCenter = std::make_unique<MahjongCenter>(*this);
    _ScoreMgr = std::make_unique<MahjongScore>(*this);
    _Navigation = std::make_unique<MahjongNavigation>(*this);
    _Peng = std::make_unique<MahjongPeng>(*this);
    _Guide = std::make_unique<MahjongGuide>(*this);
    _Event = std::make_unique<MahjongEvent>(*this);
}

bool MahjongWnd::OnOpen() {
    Parts();
    SetTheme(true);
    return UIBase::OnOpen();
}

// life_ stays set here, unlike in the destructor, because the window object survives a close and
// OnOpen builds new parts. Delayed calls can therefore still run while the parts are null.
bool MahjongWnd::OnClose() {
    // The parts hold views of the component that goes now.
    _Guide.reset();
    _Event.reset();
    _Navigation.reset();
    _ScoreMgr.reset();
    _Peng.reset();
    _GameCenter.reset();
    return UIBase::OnClose();
}

void MahjongWnd::InitCoinBtn() {
    auto wnd = _Wnd();
    auto up = wnd && wnd->GetChild("_Uper") ? wnd->GetChild("_Uper")->asCom() : nullptr;
    auto coin = up ? up->GetChild("_CoinBtn") : nullptr;
    // A missing button clears the member, so no button of an earlier component is kept.
    _CoinBtn = coin ? coin->asButton() : nullptr;
    if (_CoinBtn) SetCoinBtn();
}

void MahjongWnd::_StartGame(int32_t type) {
    // Covers a start that arrives while the parts are released, before the first open or after a
    // close.
    if (!_GameCenter) Parts();
    // Makes a pending GameError of the previous level lapse.
    ++level_;
    MahjongData::_Inst()._Win = false;
    // Holds the clock and the navigation ticks in OnUpdate until the first tap sets this to true.
    GlobalData::_Start = false;
    GlobalData::_IsShuffle = false;
    // Only the daily mode picks its own level here; the others play whatever _Level already holds.
    switch (type) {
        case 2: GlobalData::_GAME_STATUS = GAME_STATUS::GUIDE; break;
        case 1:
            GlobalData::_GAME_STATUS = GAME_STATUS::DAILY;
            GlobalData::_Level = ChallengeData::DailyLevel(ChallengeData::_KeyID);
            break;
        case 0: GlobalData::_GAME_STATUS = GAME_STATUS::NORMAL; break;
        default: break;
    }
    if (GlobalData::_Level < 1) GlobalData::_Level = 1;
    // Keeps the day being played apart from the selected _KeyID, which may change before the
    // result is reported. Outside daily mode it is 0, which the result window does not report.
    ChallengeData::_PlayedKey = GlobalData::_GAME_STATUS == GAME_STATUS::DAILY ? ChallengeData::_KeyID : 0;
    // The score comes after the board because it derives its limits from the tile count and the
    // layers, and after the mode is set because the formula depends on it.
    _GameCenter->Start();
    _ScoreMgr->Start();
    _Peng->Start();
    _Guide->Start();
    _Navigation->_GameProps();
}

void MahjongWnd::TapTile(int32_t key) {
    MahjongData& data = MahjongData::_Inst();
    GlobalData::_Start = true;
    GlobalData::_PengStime = engine::Time::time();
    if (_Navigation) _Navigation->HideEffect();
    // The model decides what the tap means; the code below only gives the sound and shake for it.
    // A refused tap shakes the tile and those listed in _Relations.
    const MahjongTap tap = data._ClickMahjong(key);
    switch (tap._Kind) {
        case MahjongTap::Kind::SELECT:
        case MahjongTap::Kind::DESELECT: Msg::PlaySound("mahjong_选中"); break;
        case MahjongTap::Kind::SHAKE:
            Msg::PlaySound("mahjong_麻将不可选");
            if (UIMahjong* v = _GameCenter->View(key)) v->Shake();
            for (int32_t k : tap._Relations)
                if (UIMahjong* v = _GameCenter->View(k)) v->Shake();
            break;
        default: break;
    }
    // Runs after the model has taken the tap, so the views and then the guide see its outcome.
    if (_GameCenter) _GameCenter->Sync();
    if (_Guide) _Guide->Click(key);
}

void MahjongWnd::Bomb() {
    MahjongData& data = MahjongData::_Inst();
    // Without a pair nothing changes: no burst, no sync and no follow-up message.
    auto pair = Hnits::Boom(data);
    if (!pair) return;
    // The bursts take their positions from the tile views before Sync brings the views in line
    // with the changed model.
    for (int32_t k : {pair->first, pair->second})
        if (UIMahjong* v = _GameCenter ? _GameCenter->View(k) : nullptr) {
            if (auto* b = static_cast<::Boom*>(PoolsMgr::Get(PoolType::Boom))) b->SetValue(v->GetMid());
        }
    if (_GameCenter) _GameCenter->Sync();
    if (data._Win) {
        // The result is asked for here, once; a match display that ends
        // later finds it asked for and opens nothing.
        if (_Peng) _Peng->RequestResult();
        return;
    }
    // Remembered so that the message one second later is sent only if Hnits::_Index is still the
    // same and no shuffle is running.
    const int32_t index = Hnits::_Index;
    std::weak_ptr<MahjongWnd*> life = life_;
    gui::GTween::DelayedCall(1.0f)->OnComplete([life, index] {
        auto p = life.lock();
        if (!p || !*p) return;
        if (Hnits::_Index == index && !GlobalData::_IsShuffle) Msg::Send(MsgID::MahjongPeng);
    });
}

void MahjongWnd::GameError() {
    std::weak_ptr<MahjongWnd*> life = life_;
    // If another level starts within the second, level_ differs and the replay request is dropped,
    // so the new level is not dealt again.
    const uint32_t level = level_;
    Msg::PlaySound("错误");
    gui::GTween::DelayedCall(1.0f)->OnComplete([life, level] {
        auto p = life.lock();
        if (!p || !*p || (*p)->level_ != level) return;
        Msg::Send(MsgID::MahjongOpen, MajongPauseWnd::kReplayCurrent);
    });
}

bool MahjongWnd::OnUpdate(int32_t tick) {
    if (_Guide) _Guide->OnUpdate(tick);
    // The guide ticks at all times, while the clock and navigation run only between the first tap
    // and the win.
    if (GlobalData::_Start && !GlobalData::_Win()) {
        if (_ScoreMgr) _ScoreMgr->OnUpdate(tick);
        if (_Navigation) _Navigation->OnUpdate(tick);
    }
    return true;
}

void MahjongWnd::ChangeLge() {
    if (_Navigation) _Navigation->ChangeLge();
    UIBase::ChangeLge();
}

}  // namespace Mahjong
