/*
 * Keeps static tables from a cell key to what the window shows there: the die view, the cell
 * component and its two controllers. SetBackgrous fills the cell tables, and positions, highlights
 * and dimming read them, so it has to run first. SetCanDrop writes the tutorial filter that
 * CanDrop checks, and SetMask can empty it. Keys are x * 100 + y, so 201 is column 2, row 1.
 */
#include "games/dice/play/DiceDataMgr.h"

#include <cmath>
#include <string>

#include "framework/pools/PoolsMgr.h"
#include "games/dice/model/DiceBoard.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/UIDice.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"

namespace Dice {

std::map<int32_t, UIDice*> DiceDataMgr::_Datas;
std::map<int32_t, std::shared_ptr<gui::GComponent>> DiceDataMgr::_Backgrouds;
std::map<int32_t, std::shared_ptr<gui::Controller>> DiceDataMgr::_Contrls;
std::map<int32_t, std::shared_ptr<gui::Controller>> DiceDataMgr::_GuideDatas;
// -2 means nothing has been set yet. It differs from the -1 that callers pass for "no cell", so a
// first SetSelect(-1, -1) is not taken for a repeat.
int32_t DiceDataMgr::_ASelect = -2;
int32_t DiceDataMgr::_BSelect = -2;
std::map<int32_t, bool> DiceDataMgr::_Empty;
std::shared_ptr<gui::GComponent> DiceDataMgr::_Root;
uint32_t DiceDataMgr::_Generation = 0;

UIDice* DiceDataMgr::TryGetValue(int32_t key) {
    auto it = _Datas.find(key);
    return it == _Datas.end() ? nullptr : it->second;
}

void DiceDataMgr::Add(int32_t key, UIDice* die) {
    // The first view on a cell wins. To replace it, call RemoveKey first; a view turned away here
    // stays with the caller.
    if (die && !_Datas.count(key)) _Datas[key] = die;
}

UIDice* DiceDataMgr::RemoveKey(int32_t key) {
    auto it = _Datas.find(key);
    if (it == _Datas.end()) return nullptr;
    UIDice* d = it->second;
    _Datas.erase(it);
    return d;
}

void DiceDataMgr::Clear() {
    // The views are moved out first, so the table is already empty while the pool resets them. A
    // moved-from map has no specified content, hence the clear().
    auto all = std::move(_Datas);
    _Datas.clear();
    for (auto& [k, d] : all) PoolsMgr::Reset(d);
}

void DiceDataMgr::SetChildIndex() {
    for (int32_t y = 0; y < DiceBoard::kSide; ++y)
        for (int32_t x = 0; x < DiceBoard::kSide; ++x)
            if (UIDice* d = TryGetValue(DiceBoard::Key(x, y))) d->SetChildIndex(_Root);
}

void DiceDataMgr::SetBackgrous(const std::shared_ptr<gui::GComponent>& desk) {
    // Emptied before the null check, so a missing desk leaves no cells of an earlier window
    // behind. The die views in _Datas are not touched.
    _Backgrouds.clear();
    _Contrls.clear();
    _GuideDatas.clear();
    _ASelect = _BSelect = -2;
    if (!desk) return;
    for (int32_t y = 0; y < DiceBoard::kSide; ++y)
        for (int32_t x = 0; x < DiceBoard::kSide; ++x) {
            // Children are numbered row by row, five to a row: x = 2, y = 1 is "n7", stored under
            // key 201.
            auto o = desk->GetChild("n" + std::to_string(5 * y + x));
            auto cell = o ? o->asCom() : nullptr;
            if (!cell) continue;
            const int32_t key = DiceBoard::Key(x, y);
            _Backgrouds[key] = cell;
            if (auto c = cell->GetController("status")) _Contrls[key] = c;
            if (auto c = cell->GetController("guide")) _GuideDatas[key] = c;
        }
}

Vector2 DiceDataMgr::GetLocalPos(int32_t key) {
    auto it = _Backgrouds.find(key);
    if (it == _Backgrouds.end()) return {};
    return {it->second->x(), it->second->y()};
}

Vector2 DiceDataMgr::GetPos(int32_t a, int32_t b) {
    auto screen = [](int32_t key) -> Vector2 {
        auto it = _Backgrouds.find(key);
        if (it == _Backgrouds.end()) return {};
        auto& c = it->second;
        auto p = c->LocalToGlobal({c->width() / 2, c->height() / 2});
        return {p.x, p.y};
    };
    Vector2 pa = screen(a);
    if (b < 0) return pa;
    Vector2 pb = screen(b);
    // Side by side gives the midpoint: (100, 200) and (220, 200) return (160, 200). In one column
    // the cell with the larger y is returned instead: (100, 200) and (100, 320) return (100, 320).
    if (std::fabs(pa.x - pb.x) >= 10) return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    return pa.y > pb.y ? pa : pb;
}

void DiceDataMgr::SetSelect(int32_t a, int32_t b) {
    if (a == _ASelect && b == _BSelect) return;
    _ASelect = a;
    _BSelect = b;
    // All cells are switched off before a and b are switched on. A key of -1 is not in the table,
    // so SetSelect(-1, -1) only clears.
    for (auto& [k, c] : _Contrls) c->SetSelectedIndex(0);
    for (int32_t k : {a, b})
        if (auto it = _Contrls.find(k); it != _Contrls.end()) it->second->SetSelectedIndex(1);
}

void DiceDataMgr::Reset() {
    for (auto& [k, c] : _Contrls) c->SetSelectedIndex(0);
    _ASelect = _BSelect = -2;
}

void DiceDataMgr::SetCanDrop(int32_t a, int32_t b) {
    _Empty.clear();
    _Empty[a] = true;
    if (b >= 0) _Empty[b] = true;
    // Occupancy is read from the view table at this moment: a cell with a die stays undimmed even
    // when it is not a target.
    for (auto& [k, c] : _GuideDatas) c->SetSelectedIndex(!ContainsKey(k) && k != a && k != b ? 1 : 0);
}

bool DiceDataMgr::CanDrop(int32_t a, int32_t b) {
    // Outside the tutorials even a "no place" key passes, so the caller has to test for that
    // itself.
    if (!StaticTool::_IsGuideA() && !StaticTool::_IsGuideB) return true;
    if (!DiceBoard::IsCell(a) || !_Empty.count(a)) return false;
    return b < 0 || _Empty.count(b) > 0;
}

void DiceDataMgr::SetMask(int32_t a, int32_t b) {
    const bool clear = a == -1 && b == -1;
    if (clear) _Empty.clear();
    // Unlike SetCanDrop, this dims occupied cells too, and it leaves the filter alone unless both
    // keys are -1.
    for (auto& [k, c] : _GuideDatas) c->SetSelectedIndex(clear || k == a || k == b ? 0 : 1);
}

}  // namespace Dice
