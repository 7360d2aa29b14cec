#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "games/dormant/IDataMgr.h"
#include "games/dormant/LvBigModel.h"

// Level-pack progression: the levels of every source cut into packs with
// titles, display order, unlock price and play mode, and each level's stored
// status (-1 seen, 0 played, 1 passed). Level numbers count from 0 across all
// sources in order.
class BaseStepMgr : public engine::Component {
public:
    using Pack = std::shared_ptr<LvBigModel>;

    std::map<int32_t, int32_t> _LvStatus;
    std::vector<Pack> _BasicLvBigData;
    std::vector<Pack> _ExpandLvBigData;
    int32_t _CurLv = 0;
    Pack _CurLvModel;
    std::vector<IDataMgr*> _Datas;
    std::string _DataName;

    // Reads the stored statuses, then builds the packs.
    void InitData();
    void InitLvBigModel();

    // The level's data, or null beyond the last source; lv becomes current.
    const BlocksStep* GetLvStep(int32_t lv);
    // "<pack title>-<level within the pack>", empty without a current pack.
    std::string GetTitle() const;
    // True on the first pass of the current level; stores the statuses.
    bool PassLv();
    // Records "seen" for a level without status.
    int32_t GetLvStatus(int32_t lv);
    // Records "played" unless passed; answers the status before (0 for none).
    int32_t SetLvStatus(int32_t lv);
    void SaveLvStatus();
    // Every thirtieth level (29, 59, ...) carries a gift.
    bool HaveLiBao() const { return _CurLv % 30 == 29; }
    int32_t GetPassNum(int32_t start, int32_t num) const;
    void UpdatePassNum();
    // The remaining price of a pack: 0 when free, else the stored value.
    static int32_t UnLockStatus(const std::string& cfgName, int32_t index, int32_t price);
    // Unlocks the pack (the coins are the caller's business).
    static void SetUnLock(LvBigModel& pack);
    static std::string UnlockKey(const std::string& cfgName, int32_t index);

    int32_t NextLv();
    void SetLvBigModel(const Pack& pack) { _CurLvModel = pack; }
    int32_t GetLvBigModelIndex() const { return _CurLvModel ? _CurLvModel->_Index : -1; }
    int32_t _GetPlayMode() const { return _CurLvModel ? _CurLvModel->_PlayModel : 0; }
    int32_t _MaxLvNum() const;
    int32_t _MaxModelNum() const { return static_cast<int32_t>(_BasicLvBigData.size() + _ExpandLvBigData.size()); }
    int32_t _MaxPassLv() const;

    // The pack that holds a level, or null.
    Pack FindPack(int32_t lv) const;

private:
    static int32_t NextIn(std::vector<Pack>& list, BaseStepMgr& mgr, bool wrapToZero);
};
