/*
 * Owns one group per board id and forwards score reports to it; _Order keeps the ids in the order
 * given, which the sorted map would lose.
 */
#include "services/ranking/PhbDataMgr.h"

PhbDataMgr::PhbDataMgr(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // A repeated id is skipped, so no group is replaced or ticked twice.
        if (_PhbGroups.count(id)) continue;
        _PhbGroups[id] = std::make_unique<PhbDataGroup>(id);
        _Order.push_back(id);
    }
}

bool PhbDataMgr::ReportScore(const std::string& id, int64_t score) {
    auto it = _PhbGroups.find(id);
    if (it == _PhbGroups.end()) return false;
    it->second->ReportScore(score);
    return true;
}

void PhbDataMgr::OnUpdate(int32_t tick) {
    // CloseRequest is constantly true, so ticks end here; score reports do not pass through this
    // check.
    if (CloseRequest()) return;
    for (const std::string& id : _Order) _PhbGroups[id]->OnUpdate(tick);
}
