/*
 * Compares the running game's score with a page of leaderboard rows centred on the player.
 * _SuperIndex points at the next row to beat, or is -1 when there is none; a loaded page sets it
 * and rising scores move it towards the top. When the page is used up, Refash can load the one
 * above. Every reset or request raises _Request, and an answer carrying an older number is
 * discarded.
 */
#include "services/ranking/PhbRealTime.h"

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "services/ranking/PhbTypes.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"

namespace {
const double kTipGapSeconds = 20.0;
const int32_t kRefreshRows = 25;
}  // namespace

PhbRealTime::PhbRealTime() : life_(std::make_shared<PhbRealTime*>(this)) {}
PhbRealTime::~PhbRealTime() { *life_ = nullptr; }

void PhbRealTime::Reset(const std::string& url) {
    // Raising the number here makes answers still on their way for the old board stale.
    ++_Request;
    leaderboard.reset();
    _Scores.clear();
    myScore.reset();
    myCurScore = 0;
    _SuperIndex = -1;
    _URL = url;
}

void PhbRealTime::BeginLoadScore(const std::string& url) {
    Reset(url);
    RequestPage();
}

void PhbRealTime::RequestPage() {
    UserSDK* sdk = UserSDKMgr::SDK();
    if (!sdk) return;
    int64_t request = ++_Request;
    std::weak_ptr<PhbRealTime*> life = life_;
    sdk->LoadScores(_URL, static_cast<int32_t>(PHB_START::PlayerCentered), static_cast<int32_t>(PHB_TIME_SPAN::AllTime),
                    [life, request](const phone::GsPage* page) {
                        if (auto p = life.lock(); p && *p) (*p)->LoadScore(page, request);
                    });
}

bool PhbRealTime::Mine(size_t i) const {
    if (i >= _Scores.size()) return false;
    // The page's own player entry decides when there is one; otherwise the SDK's id is used. An
    // empty id, as when signed out, matches no row.
    if (myScore) return _Scores[i].playerId == myScore->playerId;
    UserSDK* sdk = UserSDKMgr::SDK();
    std::string me = sdk ? sdk->GetID() : std::string();
    return !me.empty() && _Scores[i].playerId == me;
}

int32_t PhbRealTime::OtherAbove(int32_t i) const {
    int32_t j = i - 1;
    while (j >= 0 && Mine(static_cast<size_t>(j))) --j;
    // -1 when no other player's row lies above i.
    return j;
}

void PhbRealTime::LoadScore(const phone::GsPage* page, int64_t request) {
    if (!page || request != _Request) return;
    if (!page->valid || page->board != _URL) return;
    leaderboard = *page;
    _Scores = page->rows;
    myScore = page->player;
    // The reference is the higher of the current score and the stored one, so rows the player has
    // already beaten in an earlier game are not offered as targets.
    int64_t reference = myCurScore;
    if (myScore && myScore->score > reference) reference = myScore->score;
    // Only entries above the player's own row can be beaten; an equal score
    // ranked below it is already behind the player.
    int32_t last = static_cast<int32_t>(_Scores.size()) - 1;
    // Finding the player's row lowers last below i, which also ends the loop.
    for (int32_t i = 0; i <= last; ++i)
        if (Mine(static_cast<size_t>(i))) last = i - 1;
    // Searches upwards for the nearest row not yet beaten. With 900, 700 and the player's own 500,
    // last is 1 and 700 becomes the target. If no row qualifies, _SuperIndex stays at the -1 set
    // by Reset.
    for (int32_t i = last; i >= 0; --i) {
        if (_Scores[static_cast<size_t>(i)].score >= reference) {
            _SuperIndex = i;
            break;
        }
    }
}

void PhbRealTime::UpdateScore(int32_t score) {
    myCurScore = score;
    if (_SuperIndex < 0) return;
    // Scanning from the top finds the best row beaten, even when one update passes several. With
    // rows of 900, 700 and 600 and the target at 600, a score of 750 skips 900, stops at 700 and
    // makes 900 the new target. An equal score does not count as beaten.
    for (int32_t i = 0; i <= _SuperIndex && Valid(i); ++i) {
        if (Mine(static_cast<size_t>(i))) continue;
        const phone::GsScore& row = _Scores[static_cast<size_t>(i)];
        if (row.score >= score) continue;
        _SuperIndex = OtherAbove(i);
        double now = engine::Time::time();
        // Only the tip is held back by the gap; the target above has already moved.
        if (now > _Time + kTipGapSeconds) {
            _Time = now;
            Msg::Send(MsgID::ShowScoreTip, static_cast<int32_t>(row.rank));
        }
        break;
    }
}

void PhbRealTime::Refash() {
    // Loads more only when no target is left, the player's stored rank is not already 1, and the
    // page has a valid link to the one before it.
    if (_SuperIndex != -1 || !myScore || myScore->rank == 1 || !leaderboard || !leaderboard->prev.valid) return;
    UserSDK* sdk = UserSDKMgr::SDK();
    if (!sdk) return;
    int64_t request = ++_Request;
    std::weak_ptr<PhbRealTime*> life = life_;
    sdk->LoadMore(leaderboard->prev, kRefreshRows, [life, request](const phone::GsPage* page) {
        if (auto p = life.lock(); p && *p) (*p)->LoadScore(page, request);
    });
}

int64_t PhbRealTime::GetPreScore() { return Valid(_SuperIndex) ? _Scores[static_cast<size_t>(_SuperIndex)].score : 0; }

int64_t PhbRealTime::GetRank() {
    // The player stands just behind the target: a target ranked 7 gives 8.
    if (Valid(_SuperIndex)) return _Scores[static_cast<size_t>(_SuperIndex)].rank + 1;
    // Every entry of the page passed: the player now stands where its best was.
    int32_t top = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(_Scores.size()); ++i)
        if (!Mine(static_cast<size_t>(i))) {
            top = i;
            break;
        }
    if (Valid(top)) {
        const phone::GsScore& best = _Scores[static_cast<size_t>(top)];
        // The top row's rank is taken only if the current score beats it and that rank improves on
        // the stored one; otherwise the stored rank is returned.
        if (myCurScore > best.score && (!myScore || best.rank < myScore->rank)) return best.rank;
    }
    return myScore ? myScore->rank : 0;
}

// This is the rank from the last accepted page; it does not follow the current score as GetRank
// does.
int64_t PhbRealTime::GetMyRank() { return myScore ? myScore->rank : 0; }
