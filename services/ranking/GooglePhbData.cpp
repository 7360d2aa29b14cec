/*
 * Fetches a leaderboard page in two asynchronous steps: scores first, then the profiles of the
 * players on it, matched back to the rows by id. The listener is called after the second step, so
 * it receives rows with whatever names were found. Both answers reach this object through life_,
 * because it may be destroyed while a request is pending.
 */
#include "services/ranking/GooglePhbData.h"

#include "engine/Log.h"
#include "services/ranking/BigDataPhbUser.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"

GooglePhbData::GooglePhbData() : life_(std::make_shared<GooglePhbData*>(this)) {}
// A callback that has already locked life_ still holds the shared pointer, so the raw pointer
// inside is nulled as well.
GooglePhbData::~GooglePhbData() { *life_ = nullptr; }

void GooglePhbData::RequestData() {
    UserSDK* sdk = UserSDKMgr::SDK();
    // Without an SDK or a sign-in nothing is requested, and the listener is not called.
    if (!sdk || !sdk->Status()) return;
    std::weak_ptr<GooglePhbData*> life = life_;
    sdk->LoadScores(_PHBID, static_cast<int32_t>(PHB_START::TopScores), static_cast<int32_t>(_TimeSpanType),
                    [life](const phone::GsPage* page) {
                        if (auto p = life.lock(); p && *p) (*p)->OnPage(page);
                    });
}

void GooglePhbData::OnPage(const phone::GsPage* page) {
    if (!page || !page->valid) {
        // Not the game's fault: the service had nothing for this board now.
        engine::Log::Info("数据无效==>" + std::string(page ? page->status : "no page") + ";" + _PHBID);
        return;
    }
    // Cleared only after the page proved valid, so a failed refresh keeps the last good rows.
    _UserIds.clear();
    _Datas.clear();
    if (!_MyData) _MyData = std::make_unique<BigDataPhbUser>();
    if (page->player) {
        _MyData->SetBaseInfo(page->player->playerId, static_cast<int32_t>(page->player->rank), page->player->score);
        _UserIds.push_back(page->player->playerId);
    }
    for (const phone::GsScore& s : page->rows) {
        auto u = std::make_unique<BigDataPhbUser>();
        u->SetBaseInfo(s.playerId, static_cast<int32_t>(s.rank), s.score);
        _UserIds.push_back(s.playerId);
        _Datas.push_back(std::move(u));
    }
    UserSDK* sdk = UserSDKMgr::SDK();
    if (!sdk) return;
    std::weak_ptr<GooglePhbData*> life = life_;
    sdk->LoadUsers(_UserIds, [life](const std::vector<phone::GsProfile>& users) {
        auto p = life.lock();
        if (!p || !*p) return;
        GooglePhbData* self = *p;
        // Matching goes by id, not by position, so a missing profile just leaves that row without
        // a name. The player can be both in _MyData and among the rows, hence the two checks.
        for (const phone::GsProfile& u : users) {
            if (self->_MyData && self->_MyData->_UserID() == u.id) self->_MyData->SetNameIcon(u.name, u.picture);
            for (auto& d : self->_Datas)
                if (d->_UserID() == u.id) d->SetNameIcon(u.name, u.picture);
        }
        if (!self->_Cb) return;
        // The listener gets borrowed pointers: the next valid page clears _Datas and destroys
        // these rows.
        std::vector<IPhbUserData*> rows;
        for (auto& d : self->_Datas) rows.push_back(d.get());
        if (!self->_Cb(self->_TimeSpanType, self->_MyData.get(), rows)) self->_Cb = nullptr;
    });
}
