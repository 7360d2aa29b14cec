#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/dormant/BlocksStep.h"
#include "games/dormant/TableModel.h"

// A level source: its levels and how they are cut into packs.
class IDataMgr {
public:
    virtual ~IDataMgr() = default;
    virtual int32_t _PkgNum() const = 0;                      // levels per pack
    virtual int32_t _MaxNum() const = 0;                      // levels in the source
    virtual TableModel _TabModel() const = 0;
    virtual const std::vector<BlocksStep>& GetData() const = 0;
    virtual const std::vector<std::string>& _PkgNames() const = 0;  // pack title keys
    virtual std::vector<int32_t> _UISort() const = 0;         // display order, by pack
    virtual const std::vector<int32_t>& _UnLockCoin() const = 0;    // unlock price, by pack
    virtual int32_t _PlayModel() const = 0;
    virtual std::string _CfgName() const = 0;                 // prefix of the unlock keys
};
