#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "games/dormant/BlocksData.h"
#include "games/dormant/IDataMgr.h"

// A level source on a scene object: its levels and pack settings are set on
// the component.
class BlocksStepPkg : public engine::Component, public IDataMgr {
public:
    std::vector<BlocksStep> _Data;
    TableModel tabModel = TableModel::BASE;
    std::string cfgName;
    int32_t pkgNum = 50;
    std::vector<std::string> _PkgName;
    std::vector<int32_t> unLockCoin;  // missing entries are free
    int32_t playModel = 0;

    int32_t _PkgNum() const override { return pkgNum; }
    int32_t _MaxNum() const override { return static_cast<int32_t>(_Data.size()); }
    TableModel _TabModel() const override { return tabModel; }
    const std::vector<BlocksStep>& GetData() const override { return _Data; }
    const std::vector<std::string>& _PkgNames() const override { return _PkgName; }
    // Twelve display slots, so at most twelve packs per source.
    std::vector<int32_t> _UISort() const override { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }
    const std::vector<int32_t>& _UnLockCoin() const override { return unLockCoin; }
    int32_t _PlayModel() const override { return playModel; }
    std::string _CfgName() const override { return cfgName; }

    // A table record as a level. The text's rows are top row first; the level
    // keeps them bottom row first. Missing cells are empty (0).
    static BlocksStep InitData(const BlocksData& data);
};
