/*
 * Hosts the board panel and the button panel, both rebuilt on the new component at each opening.
 * Board data comes down from the game manager and goes to the board panel, while the panel's
 * questions and results go back up through _listen. The board panel is reset before it is replaced
 * or its component closes.
 */
#include "games/water/GameWnd.h"

#include "engine/Log.h"
#include "framework/effects/TipsLabel.h"
#include "games/water/DefinePanel.h"
#include "games/water/GameEventListen.h"
#include "games/water/OtherPanel.h"
#include "games/water/model/BgThemeData.h"
#include "games/water/model/BottleThemeData.h"
#include "games/water/model/GameParams.h"
#include "gui/GComponent.h"
#include "gui/GLoader.h"
#include "gui/UIPackage.h"

namespace WaterSort {

GameWnd::GameWnd(GameEventListen* listen) : _listen(listen) {}

GameWnd::~GameWnd() {
    if (_DefinePanel) _DefinePanel->Reset();
}

bool GameWnd::OnOpen() {
    auto wnd = _Wnd();
    // The old panel still refers to the previous component, so it is reset before the new one
    // takes its place.
    if (_DefinePanel) _DefinePanel->Reset();
    _DefinePanel = std::make_unique<DefinePanel>(this, wnd);
    _OtherPanel = std::make_unique<OtherPanel>(this, wnd);
    tips_.reset();
    if (auto t = wnd->GetChild("_TipsLabel"))
        if (auto com = t->asCom()) tips_ = std::make_unique<TipsLabel>(com);
    return UIBase::OnOpen();
}

bool GameWnd::OnClose() {
    // Covers closes that do not come through CloseNow.
    if (_DefinePanel) _DefinePanel->Reset();
    return UIBase::OnClose();
}

void GameWnd::CloseNow() {
    if (!_Exist()) return;
    if (_DefinePanel) _DefinePanel->Reset();
    Close();
}

void GameWnd::ChangeLge() {
    if (_OtherPanel) _OtherPanel->SetTitle();
}

void GameWnd::SetBgIcon() {
    if (!_BgIcon) return;
    const std::string name = BgThemeData::_BgThemeStr();
    // OldKey is static and so outlives the window. The old package is removed only when the name
    // changes; otherwise the background in use would lose its own package.
    if (!OldKey.empty() && OldKey != name) gui::UIPackage::RemovePackage(OldKey);
    gui::UIPackage::AddPackage("UI/" + name);
    _BgIcon->SetURL(gui::UIPackage::GetItemURL(name, name));
    OldKey = name;
}

void GameWnd::RefashBgTheme() { SetBgIcon(); }

void GameWnd::Sync2UI(const BottleGroup& board) {
    if (_DefinePanel) _DefinePanel->Sync2UI(board);
}

void GameWnd::RefashData(const BottleGroup& board) {
    if (_DefinePanel) _DefinePanel->RefashData(board);
}

void GameWnd::RefashTheme(const BottleGroup& board) {
    // A bottle in flight would lose its way back; the refresh waits for none.
    if (_DefinePanel && _DefinePanel->_HavePoureding()) {
        engine::Log::Warning("water sort: bottles are moving; the board is not laid out again now");
        return;
    }
    // The theme for the current level is chosen before the panel redraws, since the bottles are
    // laid out from it.
    BottleThemeData::Reset(GameParams::_CurLv);
    if (_DefinePanel) _DefinePanel->RefashTheme(board);
}

void GameWnd::ShowBtn(bool show) {
    if (!_Exist()) return;
    // Children the layout lacks are skipped.
    for (const char* n : {"_PauseBtn", "_BackBtn", "_AddBtn", "_RefashBtn", "title", "plate"})
        if (auto o = _Wnd()->GetChild(n)) o->SetVisible(show);
}

void GameWnd::SetTips(const std::string& key, bool isLong, const std::vector<std::string>* args) {
    if (tips_) tips_->SetTip(key, isLong, args);
}

bool GameWnd::OnUpdate(int32_t tick) {
    // The panel is driven only while the component exists, as its views belong to it.
    if (_Exist() && _DefinePanel) _DefinePanel->OnUpdate(tick);
    return UIBase::OnUpdate(tick);
}

void GameWnd::RefashCoin(int32_t value) {
    UIBase::RefashCoin(value);
    if (_Exist() && _OtherPanel) _OtherPanel->RefreshButtons();
}

// Without a manager the board counts as not won, and the calls below do nothing.
bool GameWnd::IsWin() const { return _listen && _listen->IsWin(); }

void GameWnd::SetWin() {
    if (_listen) _listen->SetWin();
}

void GameWnd::SyncBoard(const std::vector<Bottle::Units>& views) {
    if (_listen) _listen->SyncBoard(views);
}

void GameWnd::NextGuide() {
    if (_listen) _listen->NextGuide();
}

}  // namespace WaterSort
