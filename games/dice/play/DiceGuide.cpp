/*
 * Leads the player through two tutorials and then points at the tool reward. Guide picks the
 * tutorial by the StaticTool flags: RefreshA goes by the number of the current piece, and RefreshB
 * points at a free cell beside a 7. It does not advance by itself; Refresh has to be called when
 * the piece or the board changes. The cells allowed here through DiceDataMgr are the ones its
 * CanDrop later accepts, and GuideMaskCheck ends the second tutorial when a drop is accepted.
 */
#include "games/dice/play/DiceGuide.h"

#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceCollect.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/windows/DiceMain.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Dice {

namespace {
Vector2 Centre(const std::shared_ptr<gui::GObject>& o) {
    if (!o) return {};
    auto p = o->LocalToGlobal({o->width() / 2, o->height() / 2});
    return {p.x, p.y};
}

// The true midpoint in every case. DiceDataMgr::GetPos(301, 302) would return one of the two
// centres, because those cells share a column.
Vector2 Mid(int32_t a, int32_t b) {
    const Vector2 pa = DiceDataMgr::GetPos(a, -1), pb = DiceDataMgr::GetPos(b, -1);
    return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
}
}  // namespace

DiceGuide::DiceGuide(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd) : main_(main), wnd_(wnd) {
    if (!wnd) return;
    if (auto r = wnd->GetChild("_Rotate")) _Rotate = r->asCom();
    if (_Rotate) _Zero = _Rotate->GetChild("_Zero");
    _GuideCtrl = wnd->GetController("guide");
}

Vector2 DiceGuide::ZeroPos() const { return Centre(_Zero); }

void DiceGuide::Page(int32_t page) {
    if (_GuideCtrl) _GuideCtrl->SetSelectedIndex(page);
}

void DiceGuide::Guide() {
    if (StaticTool::_IsGuideA())
        RefreshA();
    else if (StaticTool::_IsGuideB)
        RefreshB();
}

void DiceGuide::Refresh() { Guide(); }

void DiceGuide::RefreshA() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    Page(1);
    GlobalData::_Start = true;
    const DiceInfo& piece = game->_Current(true);
    const Vector2 zero = ZeroPos();
    // Pieces 1 to 3 each have a step that returns; any other number falls through to the ending
    // below.
    switch (game->_Factory._Index) {
        case 1:
            GuideManager::ShowHand(zero, DiceDataMgr::GetPos(201, -1), true);
            GuideManager::SetTap(zero, 0);
            GuideManager::SetJiantou(201, -1);
            DiceDataMgr::SetCanDrop(201, -1);
            GuideManager::SetGuideText(2);
            return;
        case 2:
            GuideManager::SetGuideText(2);
            GuideManager::ShowHand(zero, Mid(202, 102), true);
            GuideManager::SetTap(zero, 2);
            GuideManager::SetJiantou(102, 202);
            DiceDataMgr::SetCanDrop(102, 202);
            return;
        case 3:
            // The third piece has two stages under one number. While its type is 0 the hand moves
            // in towards the piece to ask for a tap; after the turn OnClickRotate calls Refresh,
            // and the other branch shows the way to cells 301 and 302.
            if (piece.type == 0) {
                GuideManager::ShowHand({zero.x + 500, zero.y + 550}, zero, true);
                GuideManager::SetTap(zero, 1);
                GuideManager::SetJiantou(-1, -1);
                GuideManager::SetGuideText(1);
            } else {
                GuideManager::ShowHand(zero, Mid(301, 302), true);
                GuideManager::SetTap(zero, 2);
                GuideManager::SetJiantou(301, 302);
                DiceDataMgr::SetCanDrop(301, 302);
                GuideManager::SetGuideText(1);
            }
            return;
        default: break;
    }
    // The fourth piece: the first tutorial is over for good.
    GuideManager::SetGuideText(3);
    StaticTool::_IsGuideA(false);
    // The done flag and the board it leaves reach the disk in one commit: a
    // kill right after the tutorial must not keep "done" without the board.
    GameCenter::SaveBoard();
    if (GameCenter::_Game) DiceStore::SaveInts(*GameCenter::_Game);
    PlayerPrefsMgr::WriteThrough();
    GuideManager::HideHand();
    GuideManager::SetJiantou(-1, -1);
    GuideManager::SetTap({}, -1);
    // Both -1 also empties the drop filter, not only the dimming.
    DiceDataMgr::SetMask(-1, -1);
    Page(0);
    const uint32_t gen = ++endGen_;
    std::weak_ptr<gui::GComponent> alive = wnd_;
    GameCenter::Later(3.0f, [this, gen, alive] {
        // The window is tested first, because endGen_ belongs to this object, which may be gone
        // with it. A changed number means a later ending has begun, and its text must not be
        // hidden by this timer.
        if (alive.expired() || gen != endGen_) return;
        GuideManager::SetGuideText(-1);
    });
}

std::vector<int32_t> DiceGuide::MergeKeys() {
    std::vector<int32_t> keys;
    DiceGame* game = GameCenter::_Game;
    if (!game) return keys;
    // Returns the free neighbours of the first 7 that has one, or an empty list when no 7 does.
    // For a 7 on key 0 the candidates are 100 and 1; left and up fall off the board.
    for (const BoardDie& d : game->_Board.Dice()) {
        if (d._ID != 7) continue;
        // Right, left, down, up.
        const int32_t x = d._Key / 100, y = d._Key % 100;
        const int32_t around[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& c : around) {
            // Tested before a key is built, since (1, -1) would turn into 99, which no longer
            // shows that it lies outside.
            if (c[0] < 0 || c[0] >= DiceBoard::kSide || c[1] < 0 || c[1] >= DiceBoard::kSide) continue;
            const int32_t k = DiceBoard::Key(c[0], c[1]);
            if (game->_Board.InDeskA(k)) keys.push_back(k);
        }
        // Stopping here keeps all the returned cells next to the same die.
        if (!keys.empty()) return keys;
    }
    return keys;
}

void DiceGuide::RefreshB() {
    // Found anew on each refresh, because the dice may have changed since the last one.
    _MergeKeys = MergeKeys();
    if (_MergeKeys.empty()) {
        // No free cell next to a 7: the 7s still come, without guidance.
        _Guiding = false;
        Page(0);
        // Cleared before ToolsGuide(), which returns at once while a tutorial flag is set.
        StaticTool::_IsGuideB = false;
        GuideManager::HideHand();
        GuideManager::SetTap({}, -1);
        DiceDataMgr::SetMask(-1, -1);
        ToolsGuide();
        return;
    }
    Page(1);
    // At most two of the cells are allowed, and the hand points at the first. With a single cell,
    // -1 leaves the second place unused.
    DiceDataMgr::SetCanDrop(_MergeKeys[0], _MergeKeys.size() > 1 ? _MergeKeys[1] : -1);
    const Vector2 zero = ZeroPos();
    GuideManager::SetTap(zero, 2);
    GuideManager::ShowHand(zero, DiceDataMgr::GetPos(_MergeKeys[0], -1), true);
    _Guiding = true;
}

void DiceGuide::GuideMaskCheck() {
    DiceGame* game = GameCenter::_Game;
    // The tutorial ends only if it is really guiding and _GuideMax7 is -1; otherwise an accepted
    // drop leaves it running.
    if (!game || !_Guiding || !StaticTool::_IsGuideB || game->_Factory._GuideMax7 != -1) return;
    GuideManager::SetJiantou(-1, -1);
    GuideManager::HideHand();
    GuideManager::SetTap({}, -1);
    DiceDataMgr::SetMask(-1, -1);
    StaticTool::_IsGuideB = false;
    _Guiding = false;
    Page(0);
    engine::SettingsStore::Current().SetInt("_GuideEnd", 1);
    // The tool pointer held back for this tutorial comes now.
    ToolsGuide();
}

void DiceGuide::ToolsGuide() {
    if (StaticTool::_IsGuideB || StaticTool::_IsGuideA()) return;
    // A non-zero stored value keeps the pointer from appearing. This method only reads it.
    if (PlayerPrefsMgr::GetInt(DiceCollect::kGuideTools, 0) != 0) return;
    auto* collect = main_._DiceCollect.get();
    // The score must have reached kFull, and both objects pointed at must exist, or nothing is
    // shown.
    if (!collect || collect->_CollectScore < DiceCollect::kFull || !collect->_Target || !collect->_MaxSuper) return;
    GuideManager::SetTap(Centre(collect->_Target), 4);
    Page(2);
    Msg::PlaySound("骰子-小金猪末使用提示");
    // Stops any earlier finger before the new one starts.
    Finger::Stop();
    Finger::OnTouch(Centre(collect->_MaxSuper), nullptr, 999, 1);
}

void DiceGuide::DragStarted() {
    // The hand is hidden while the piece is dragged, and Refused() brings it back under the same
    // condition. A second tutorial that is flagged but not guiding has no hand to change.
    if (StaticTool::_IsGuideA() || (StaticTool::_IsGuideB && _Guiding)) GuideManager::HideHand();
}

void DiceGuide::Refused() {
    if (StaticTool::_IsGuideA() || (StaticTool::_IsGuideB && _Guiding)) GuideManager::Show();
}

}  // namespace Dice
