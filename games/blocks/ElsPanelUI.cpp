/*
 * Keeps a grid of pooled cell views in step with the board model. The model holds the state:
 * changes go there first, and Sync then copies each cell's colour and status to its view, which is
 * why LoadData, Reset and PlayClear all end with it. The idle hint runs beside this: TimeUpdate
 * counts _Time down, asks the model where a tray piece fits and lets SetTips mark the cells. _Tips
 * and _HasTips change together, in SetTips and ClearAllTips.
 */
#include "games/blocks/ElsPanelUI.h"

#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/ElsUnitUI.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsPlacement.h"
#include "gui/GComponent.h"
#include "framework/pools/PoolsMgr.h"

ElsPanelUI::ElsPanelUI(ElsBoard& model, const std::shared_ptr<gui::GComponent>& root, float offX, float offY)
    : _Model(model), _Root(root), _PanelOffset{offX, offY} {
    for (int32_t x = 0; x < ElsBoard::kWidth; ++x)
        for (int32_t y = 0; y < ElsBoard::kHeight; ++y) {
            const Vector2 p = CellPos(x, y);
            _Datas[static_cast<size_t>(x)][static_cast<size_t>(y)] = ElsUnitUI::Get(0, x, y, _Root, p.x, p.y, 0);
        }
    _Time = NOUSE_TIME();
}

ElsPanelUI::~ElsPanelUI() {
    for (auto& col : _Datas)
        for (ElsUnitUI*& c : col) {
            // The pool may delete a view it is given back, so the pointer is dropped right after.
            PoolsMgr::Reset(c);
            c = nullptr;
        }
}

int32_t ElsPanelUI::NOUSE_TIME() const { return ElsBoard::NOUSE_TIME(_PlayerNum); }

Vector2 ElsPanelUI::CellPos(int32_t x, int32_t y) const {
    return {ElsBoard::CellX(x, _PanelOffset.x), ElsBoard::CellY(y, _PanelOffset.y)};
}

void ElsPanelUI::LoadData(bool isGuide) {
    _Model.ResetTiles();
    _Model.LoadData(PlayerPrefsMgr::GetString(ElsBoard::kZfxDic));
    if (!isGuide) {
        if (const int32_t n = _Model.ClearNoUse())
            engine::Log::Warning("Blocks: the stored board held " + std::to_string(n) +
                                 " blocked tutorial cells; they are empty now");
    }
    Sync();
}

void ElsPanelUI::SaveData() { PlayerPrefsMgr::SetString(ElsBoard::kZfxDic, _Model.SaveData()); }

void ElsPanelUI::Reset() {
    // The count is shared by all panels and feeds NOUSE_TIME. _Time itself is not restarted here;
    // a countdown already running goes on until it expires or ResetTime is called.
    ++_PlayerNum;
    PlayerPrefsMgr::DeleteKey(ElsBoard::kZfxDic);
    _Model.ResetTiles();
    ClearAllTips();
    for (auto& col : _Datas)
        for (ElsUnitUI* c : col)
            if (c) c->_Gray(false);
    Sync();
}

void ElsPanelUI::Sync() {
    for (int32_t x = 0; x < ElsBoard::kWidth; ++x)
        for (int32_t y = 0; y < ElsBoard::kHeight; ++y)
            if (ElsUnitUI* c = _Datas[static_cast<size_t>(x)][static_cast<size_t>(y)]) c->Show(_Model.At(x, y));
}

std::optional<ElsPos> ElsPanelUI::GetMinDis(Vector2 anchor) const {
    return _Model.GetMinDis(anchor.x, anchor.y, _PanelOffset.x, _PanelOffset.y);
}

void ElsPanelUI::PlayClear(const ElsPlacement& placement) {
    for (const ElsBurst& b : placement.bursts) {
        // Cell does no bounds check: burst positions must lie within 0 to 9 on both axes.
        ElsUnitUI* cell = Cell(b.pos);
        if (!cell) continue;
        // The copy shows the colour the cell had when the line filled.
        cell->_MinDisBom = b._MinDisBom;
        // The board view is painted in the old colour only so that Clone can copy it; the Sync at
        // the end shows the model's state again.
        cell->_Colored(b.color);
        cell->_Status(ElsStatus::FILL);
        if (ElsUnitUI* copy = cell->Clone()) copy->BeginCarsh();
    }
    Sync();
}

float ElsPanelUI::Gray(bool gray, const std::vector<int32_t>& order) {
    int32_t k = 0;
    for (int32_t n : order) {
        // A number packs column and row: 47 is column 4, row 7. Numbers outside 0 to 99 are
        // skipped before k grows, so they leave no gap in the sequence.
        if (n < 0 || n >= 100) continue;
        ++k;
        if (ElsUnitUI* c = _Datas[static_cast<size_t>(n / 10)][static_cast<size_t>(n % 10)])
            c->SetGray(0.5f + 0.008f * static_cast<float>(k), gray);
    }
    return 1.3f;
}

void ElsPanelUI::TimeUpdate(const std::array<ElsGroupUI*, 4>& views, bool isGuide) {
    _Time -= 16;
    if (isGuide) {
        ClearAllTips();
    }
    // In normal play the search waits until _Time falls below zero. On a tutorial board it runs on
    // every call, and the tips cleared above let it get past the _HasTips test.
    if (!isGuide && _Time >= 0) return;
    _Time = NOUSE_TIME();
    if (_HasTips) return;
    // The first of the three tray slots whose piece fits gives the hint; the fourth view is not
    // considered.
    for (int32_t slot = 0; slot < 3; ++slot) {
        ElsGroupUI* v = views[static_cast<size_t>(slot)];
        if (!v || v->_Release || !v->_Piece) continue;
        if (_Model.AllConfirm(v->_Piece->_OffSet(), allConfirm1_) > 0) {
            SetTips(allConfirm1_);
            return;
        }
    }
}

void ElsPanelUI::ResetTime() { _Time = NOUSE_TIME(); }

void ElsPanelUI::ClearAllTips() {
    for (auto& col : _Datas)
        for (ElsUnitUI* c : col)
            if (c) c->_Tips(ElsUnitUI::Tips::NONE);
    _Tips.clear();
    _HasTips = false;
}

void ElsPanelUI::SetTips(const std::vector<ElsPos>& cells) {
    ClearAllTips();
    // The argument must not be _Tips itself, which ClearAllTips has just emptied; the callers here
    // pass allConfirm1_.
    _Tips = cells;
    _HasTips = true;
    for (const ElsPos& p : _Tips)
        if (ElsUnitUI* c = Cell(p)) c->_Tips(ElsUnitUI::Tips::TIPS);
}

void ElsPanelUI::OnlyOnce(const ElsGroupUI& view) {
    if (!view._Piece) return;
    if (_Model.AllConfirm(view._Piece->_OffSet(), allConfirm1_) == 1) SetTips(allConfirm1_);
}

Vector2 ElsPanelUI::_CenterBlock() const {
    ElsUnitUI* c = _Datas[5][5];
    return c ? c->_GlobalCenter() : Vector2{};
}
