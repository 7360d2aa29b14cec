#include "games/mahjong/model/RandomGame.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Random.h"
#include "games/mahjong/model/MahjongData.h"

namespace Mahjong {

std::vector<int32_t> RandomGame::_Images;
std::vector<int32_t> RandomGame::_SubKeys;
std::unordered_map<int32_t, MAHJONG_STATUS> RandomGame::_RandomRecycles;
bool RandomGame::_IsRandom = false;

namespace {
constexpr int32_t kFaces = 42;
// A refused pair may be drawn again this many times before the deal restarts.
constexpr int32_t kRedraws = 6;
}  // namespace

bool RandomGame::Random() { return Random(MahjongData::_Inst()); }
bool RandomGame::ExChange() { return ExChange(MahjongData::_Inst()); }

bool RandomGame::Random(MahjongData& data) { return StartRandom(data, 0); }

bool RandomGame::ExChange(MahjongData& data) {
    data.SetSelectNull();
    data.SetHintNull();
    return Random(data);
}

void RandomGame::ResetImages() {
    _Images.clear();
    for (int32_t f = 1; f <= kFaces; ++f) _Images.push_back(f);
}

bool RandomGame::IsAdd(const MahjongTile& a, const MahjongTile& b) {
    if (a._Layer == b._Layer || std::abs(a._Y - b._Y) > 1) return false;
    if (a._X == b._X) return true;
    if (a._SubID == 10 && b._SubID == 1 && b._X == a._X - 1) return true;
    return a._SubID == 1 && b._SubID == 10 && b._X == a._X + 1;
}

bool RandomGame::StartRandom(MahjongData& data, int32_t attempt) {
    for (;; ++attempt) {
        _RandomRecycles.clear();
        _IsRandom = true;
        data._gameData.SetDealing(true);
        ResetImages();
        for (MahjongTile& t : data._Queen) data.SetStatus(t);
        Step step;
        while ((step = GetMatch(data, attempt)) == Step::NEXT) {
        }
        if (step == Step::RESTART) {
            Reset(data);
            continue;
        }
        bool complete = true;
        for (const MahjongTile& t : data._Queen)
            if (t._STATUS() != MAHJONG_STATUS::HIDE) complete = false;
        if (!complete) FaceLeftovers(data);
        Reset(data);
        return complete;
    }
}

RandomGame::Step RandomGame::GetMatch(MahjongData& data, int32_t attempt) {
    // Statuses are kept current by Refresh after each pair; only tiles next to
    // a paired one can change.
    _SubKeys.clear();
    for (const MahjongTile& t : data._Queen)
        if (t._STATUS() != MAHJONG_STATUS::GRAY && t._STATUS() != MAHJONG_STATUS::HIDE) _SubKeys.push_back(t._Key);
    const auto n = static_cast<int32_t>(_SubKeys.size());
    if (n >= 2) {
        const int32_t i = engine::Random::Range(0, n);
        MahjongTile& a = *data.FindKey(_SubKeys[static_cast<size_t>(i)]);
        _SubKeys.erase(_SubKeys.begin() + i);
        int32_t j = engine::Random::Range(0, n - 1);
        int32_t redraws = 0;
        while (IsAdd(a, *data.FindKey(_SubKeys[static_cast<size_t>(j)]))) {
            if (redraws < kRedraws && _SubKeys.size() > 1) {
                engine::Log::Warning("IS_ADD_RANDOM");
                j = engine::Random::Range(0, n - 1);
                ++redraws;
            } else if (attempt < kMaxAttempts) {
                engine::Log::Warning("IS_ADD_RESET");
                return Step::RESTART;
            } else {
                engine::Log::Warning("Mahjong: deal out of attempts; an overlapping pair is dealt");
                break;
            }
        }
        MahjongTile& b = *data.FindKey(_SubKeys[static_cast<size_t>(j)]);
        _SubKeys.erase(_SubKeys.begin() + j);
        Pair(data, a, b);
        return Step::NEXT;
    }
    if (n == 1) {
        if (attempt >= kLastRetryAttempt) return Step::DONE;
        int32_t gray = 0;
        for (const MahjongTile& t : data._Queen)
            if (t._STATUS() == MAHJONG_STATUS::GRAY) ++gray;
        return gray % 2 != 0 ? Step::RESTART : Step::DONE;
    }
    return Step::DONE;
}

void RandomGame::Pair(MahjongData& data, MahjongTile& a, MahjongTile& b) {
    if (_Images.empty()) ResetImages();
    const int32_t f = engine::Random::Range(0, static_cast<int32_t>(_Images.size()));
    const int32_t face = _Images[static_cast<size_t>(f)];
    _Images.erase(_Images.begin() + f);
    _RandomRecycles[a._Key] = a._STATUS();
    _RandomRecycles[b._Key] = b._STATUS();
    for (MahjongTile* t : {&a, &b}) {
        t->SetID(face);
        t->_STATUS(MAHJONG_STATUS::HIDE);
        data._gameData.SetDealt(t->_Layer, t->_X, t->_Y, true);
    }
    Refresh(data, a);
    Refresh(data, b);
}

// The tiles whose rule reads the removed cell: its side neighbours on its own
// layer and the tiles under it.
void RandomGame::Refresh(MahjongData& data, const MahjongTile& removed) {
    for (int32_t dl = -1; dl <= 0; ++dl)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dl == 0 && dx == 0) continue;
            for (int32_t dy = -1; dy <= 1; ++dy) {
                MahjongTile* t = data.Find(removed._Layer + dl, removed._X + dx, removed._Y + dy);
                if (t != nullptr) data.SetStatus(*t);
            }
        }
}

// A deal that ended early leaves tiles without a face of this deal; they take
// faces from the bag in placement order, two by two, so a last stacked pair
// looks like a pair.
void RandomGame::FaceLeftovers(MahjongData& data) {
    int32_t face = 0;
    bool second = false;
    for (MahjongTile& t : data._Queen) {
        if (t._STATUS() == MAHJONG_STATUS::HIDE || _RandomRecycles.count(t._Key) != 0) continue;
        if (!second) {
            if (_Images.empty()) ResetImages();
            face = _Images.front();
            _Images.erase(_Images.begin());
        }
        t.SetID(face);
        second = !second;
    }
}

void RandomGame::Reset(MahjongData& data) {
    _IsRandom = false;
    data._gameData.SetDealing(false);
    for (auto& [key, status] : _RandomRecycles) {
        MahjongTile* t = data.FindKey(key);
        if (t == nullptr) continue;
        t->_STATUS(status);
        data._gameData.SetDealt(t->_Layer, t->_X, t->_Y, false);
    }
    // Every tile, not only the paired ones: a tile left unpaired still carries
    // the status it had with the paired tiles lifted off.
    for (MahjongTile& t : data._Queen) data.SetStatus(t);
    _RandomRecycles.clear();
}

}  // namespace Mahjong
