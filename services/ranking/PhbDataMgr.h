#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ranking/PhbDataGroup.h"

// The boards by id, in board order.
class PhbDataMgr {
public:
    explicit PhbDataMgr(const std::vector<std::string>& ids);
    std::map<std::string, std::unique_ptr<PhbDataGroup>> _PhbGroups;
    std::vector<std::string> _Order;
    // The periodic refresh of whole pages is off: nothing shows them.
    bool CloseRequest() const { return true; }
    bool Has(const std::string& id) const { return _PhbGroups.count(id) > 0; }
    // False for an id that is none of the boards.
    bool ReportScore(const std::string& id, int64_t score);
    void OnUpdate(int32_t tick);
};
