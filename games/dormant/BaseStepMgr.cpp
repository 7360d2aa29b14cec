/*
 * Cuts the levels of all sources into packs and moves the player through them. InitData loads the
 * statuses and then builds the two pack lists from _Datas, so the sources must be in place first.
 * Level numbers run on across sources, and GetLvStep and the packs' _StartNum must count them
 * alike. _CurLv and _CurLvModel are shared state: GetLvStep sets just the level, while NextLv
 * moves both. Status changes stay in memory until SaveLvStatus, which PassLv calls.
 */
#include "games/dormant/BaseStepMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"

void BaseStepMgr::InitData() {
    _LvStatus.clear();
    if (!_DataName.empty()) {
        const std::string json = PlayerPrefsMgr::GetString(_DataName);
        if (!json.empty()) _LvStatus = JsonUtil::fromJson<Serialization<int32_t, int32_t>>(json).ToDictionary();
    }
    InitLvBigModel();
}

void BaseStepMgr::InitLvBigModel() {
    _BasicLvBigData.clear();
    _ExpandLvBigData.clear();
    // The old current pack goes with the old lists; NextLv looks one up again from the level
    // number.
    _CurLvModel = nullptr;
    if (_Datas.empty()) return;
    int32_t index = 0;
    int32_t sum = 0;
    for (IDataMgr* src : _Datas) {
        if (!src) continue;
        const int32_t pkgNum = src->_PkgNum();
        const int32_t maxNum = src->_MaxNum();
        // With a size of 0 the pack loop would never end. The skipped levels still count in sum,
        // because GetLvStep counts them too and later sources must keep their numbers.
        if (pkgNum <= 0) {
            engine::Log::Error("Level packs: source " + src->_CfgName() + " has " + std::to_string(pkgNum) +
                               " levels per pack; its " + std::to_string(maxNum) + " levels are left out");
            sum += maxNum;
            continue;
        }
        const std::vector<int32_t> sort = src->_UISort();
        const auto& titles = src->_PkgNames();
        const auto& prices = src->_UnLockCoin();
        // Rounds up: 120 levels at 50 per pack give (120 + 49) / 50 = 3 packs.
        const int32_t packs = (maxNum + pkgNum - 1) / pkgNum;
        if (packs > static_cast<int32_t>(sort.size()))
            engine::Log::Warning("Level packs: source " + src->_CfgName() + " makes " + std::to_string(packs) +
                                 " packs, more than its " + std::to_string(sort.size()) + " display places; the rest are shown last");
        if (packs > static_cast<int32_t>(titles.size()))
            engine::Log::Warning("Level packs: source " + src->_CfgName() + " has " + std::to_string(titles.size()) +
                                 " titles for " + std::to_string(packs) + " packs; the rest have none");
        int32_t total = 0;
        for (size_t j = 0; total < maxNum; ++j) {
            auto pack = std::make_shared<LvBigModel>();
            const int32_t price = j < prices.size() ? prices[j] : 0;
            // The price is looked up by the pack's place in its source, but the stored key uses
            // index, which runs across all sources. Adding packs to an earlier source therefore
            // shifts the keys of later ones.
            pack->_UnLockCoin = UnLockStatus(src->_CfgName(), index, price);
            pack->_Index = index;
            pack->_StartNum = sum;
            pack->_Title = j < titles.size() ? titles[j] : std::string();
            // Packs beyond the display places come after every placed one.
            pack->_UISort = j < sort.size() ? sort[j] : static_cast<int32_t>(sort.size() + j);
            pack->_PlayModel = src->_PlayModel();
            pack->_CfgName = src->_CfgName();
            total += pkgNum;
            // For 120 levels at 50, total is 150 after the third pack, which gets 120 - (150 - 50)
            // = 20 levels.
            pack->_MaxNum = total <= maxNum ? pkgNum : maxNum - (total - pkgNum);
            (src->_TabModel() == TableModel::EXPAND ? _ExpandLvBigData : _BasicLvBigData).push_back(pack);
            ++index;
            // The next pack starts after this one's real levels, so numbering
            // agrees with GetLvStep when a source ends on a short pack.
            sum += pack->_MaxNum;
        }
    }
    auto bySort = [](const Pack& a, const Pack& b) { return a->_UISort < b->_UISort; };
    // Display places start anew in each source, so ties are normal; the stable sort keeps tied
    // packs in source order.
    std::stable_sort(_BasicLvBigData.begin(), _BasicLvBigData.end(), bySort);
    std::stable_sort(_ExpandLvBigData.begin(), _ExpandLvBigData.end(), bySort);
}

const BlocksStep* BaseStepMgr::GetLvStep(int32_t lv) {
    // Stored before the loop reduces lv to an index within one source: with sources of 100 and 60
    // levels, level 120 becomes entry 20 of the second. A number that turns out not to exist is
    // still made current.
    _CurLv = lv;
    if (lv < 0) {
        engine::Log::Error("Level packs: level " + std::to_string(lv) + " does not exist");
        return nullptr;
    }
    for (IDataMgr* src : _Datas) {
        if (!src) continue;
        const int32_t n = src->_MaxNum();
        if (lv < n) return &src->GetData()[static_cast<size_t>(lv)];
        lv -= n;
    }
    return nullptr;
}

std::string BaseStepMgr::GetTitle() const {
    if (!_CurLvModel) return std::string();
    std::string title;
    if (!_CurLvModel->_Title.empty()) title = MutilLge::GetValue(_CurLvModel->_Title).value_or(std::string());
    // Counts from 1 within the pack: level 57 in a pack starting at 50 ends in "-8".
    return title + "-" + std::to_string(_CurLv - _CurLvModel->_StartNum + 1);
}

bool BaseStepMgr::PassLv() {
    auto it = _LvStatus.find(_CurLv);
    bool first = it == _LvStatus.end() || it->second <= 0;
    if (first) _LvStatus[_CurLv] = 1;
    // Runs on repeat passes too, so "seen" and "played" marks made since the last save are stored
    // as well.
    SaveLvStatus();
    return first;
}

int32_t BaseStepMgr::GetLvStatus(int32_t lv) {
    auto it = _LvStatus.find(lv);
    if (it != _LvStatus.end()) return it->second;
    // This lookup writes: asking about an unknown level adds an entry to the map.
    _LvStatus[lv] = -1;
    return -1;
}

int32_t BaseStepMgr::SetLvStatus(int32_t lv) {
    auto it = _LvStatus.find(lv);
    if (it == _LvStatus.end()) {
        _LvStatus[lv] = 0;
        return 0;
    }
    const int32_t before = it->second;
    // A passed level keeps its 1, so replaying it can't lower the pass counts.
    if (before <= 0) it->second = 0;
    return before;
}

void BaseStepMgr::SaveLvStatus() {
    if (_DataName.empty()) return;
    PlayerPrefsMgr::SetString(_DataName, JsonUtil::toJson(Serialization<int32_t, int32_t>(_LvStatus)));
}

int32_t BaseStepMgr::GetPassNum(int32_t start, int32_t num) const {
    int32_t n = 0;
    // Covers start up to but not including start + num: 50 and 50 count levels 50 to 99. Levels
    // without an entry cost nothing.
    for (auto it = _LvStatus.lower_bound(start); it != _LvStatus.end() && it->first < start + num; ++it)
        if (it->second > 0) ++n;
    return n;
}

// _PassNum is a snapshot that PassLv doesn't touch, so call this again before showing the counts.
void BaseStepMgr::UpdatePassNum() {
    for (auto& p : _BasicLvBigData) p->_PassNum = GetPassNum(p->_StartNum, p->_MaxNum);
    for (auto& p : _ExpandLvBigData) p->_PassNum = GetPassNum(p->_StartNum, p->_MaxNum);
}

std::string BaseStepMgr::UnlockKey(const std::string& cfgName, int32_t index) {
    return cfgName + "Unlock" + std::to_string(index);
}

int32_t BaseStepMgr::UnLockStatus(const std::string& cfgName, int32_t index, int32_t price) {
    if (price == 0) return 0;
    // Without a stored value the full price is due; SetUnLock stores 0 under the same key.
    return PlayerPrefsMgr::GetInt(UnlockKey(cfgName, index), price);
}

void BaseStepMgr::SetUnLock(LvBigModel& pack) {
    PlayerPrefsMgr::SetInt(UnlockKey(pack._CfgName, pack._Index), 0);
    pack._UnLockCoin = 0;
}

// Needs a current pack in mgr. Answers -1 and changes nothing when that pack isn't in the list,
// which lets NextLv try one list after the other. "Next" follows the display order, not the level
// numbers.
int32_t BaseStepMgr::NextIn(std::vector<Pack>& list, BaseStepMgr& mgr, bool wrapToZero) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Pack& p) { return p->_Index == mgr._CurLvModel->_Index; });
    if (it == list.end()) return -1;
    ++it;
    if (it == list.end()) {
        mgr._CurLvModel = list.front();
        mgr._CurLv = wrapToZero ? 0 : list.front()->_StartNum;
    } else {
        mgr._CurLvModel = *it;
        mgr._CurLv = (*it)->_StartNum;
    }
    return mgr._CurLv;
}

int32_t BaseStepMgr::NextLv() {
    ++_CurLv;
    if (!_CurLvModel) {
        // Without a current pack, follow the level into the pack that holds it.
        _CurLvModel = FindPack(_CurLv);
        if (!_CurLvModel) {
            engine::Log::Warning("Level packs: no pack holds level " + std::to_string(_CurLv) + "; back to level 0");
            _CurLv = 0;
            _CurLvModel = FindPack(0);
        }
        return _CurLv;
    }
    // In a pack of levels 50 to 99, going on from 98 stays inside, while going on from 99 gives
    // 100 and moves to another pack.
    if (_CurLv < _CurLvModel->_StartNum + _CurLvModel->_MaxNum) return _CurLv;
    if (NextIn(_BasicLvBigData, *this, true) >= 0) return _CurLv;
    // An expansion pack goes on to the next expansion pack, and from the last
    // one back to the first, so the level never runs past the packs.
    if (NextIn(_ExpandLvBigData, *this, false) >= 0) return _CurLv;
    engine::Log::Warning("Level packs: the current pack is not among the packs; level " + std::to_string(_CurLv) + " kept");
    return _CurLv;
}

int32_t BaseStepMgr::_MaxLvNum() const {
    int32_t n = 0;
    for (auto& p : _BasicLvBigData) n += p->_MaxNum;
    for (auto& p : _ExpandLvBigData) n += p->_MaxNum;
    return n;
}

int32_t BaseStepMgr::_MaxPassLv() const {
    int32_t n = 0;
    for (auto& [lv, s] : _LvStatus)
        if (s > 0) ++n;
    return n;
}

BaseStepMgr::Pack BaseStepMgr::FindPack(int32_t lv) const {
    for (auto& p : _BasicLvBigData)
        if (p->Contains(lv)) return p;
    for (auto& p : _ExpandLvBigData)
        if (p->Contains(lv)) return p;
    return nullptr;
}
