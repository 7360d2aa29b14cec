/*
 * Builds one board's three pages, which share its id and differ only in period, and passes every
 * tick on to them. Score reports bypass the pages and go straight to the current SDK; without one
 * the score is dropped.
 */
#include "services/ranking/PhbDataGroup.h"

#include "services/ranking/GooglePhbData.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"

PhbDataGroup::PhbDataGroup(const std::string& url) : _URL(url) {
    for (PHB_TIME_SPAN span : {PHB_TIME_SPAN::Daily, PHB_TIME_SPAN::Weekly, PHB_TIME_SPAN::AllTime}) {
        auto d = std::make_unique<GooglePhbData>();
        d->_PHBID = url;
        d->_StartType = PHB_START::TopScores;
        d->_TimeSpanType = span;
        _Datas.push_back(std::move(d));
    }
}

void PhbDataGroup::ReportScore(int64_t score) {
    if (UserSDK* sdk = UserSDKMgr::SDK()) sdk->ReportScore(score, _URL);
}

void PhbDataGroup::OnUpdate(int32_t tick) {
    for (auto& d : _Datas) d->OnUpdate(tick);
}
