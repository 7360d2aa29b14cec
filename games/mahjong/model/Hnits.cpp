/*
 * Scans the board for the earliest unblocked pair with equal faces, then reports it, hints it or
 * removes it. The searching calls share one scan and differ only in the statuses they let in, so
 * tile statuses have to be current before a call. Removal hides both tiles, frees their cells and
 * runs the board's step check, which may scan again and refill the shared map.
 */
#include "games/mahjong/model/Hnits.h"

#include "engine/Log.h"
#include "games/mahjong/model/MahjongData.h"

namespace Mahjong {

std::unordered_map<int32_t, int32_t> Hnits::_Datas;
int32_t Hnits::_Index = 0;

namespace {

// The first tile whose face was met before among the tiles that take part,
// with the key of that earlier tile.
template <class Takes>
std::optional<std::pair<int32_t, int32_t>> FirstPair(MahjongData& data, Takes takes) {
    Hnits::_Datas.clear();
    for (MahjongTile& t : data._Queen) {
        if (!takes(t._STATUS())) continue;
        // emplace keeps an existing entry, so it->second is the earlier tile. The pair completed
        // first wins: with faces 1 2 2 1 the scan stops at the second 2, before the 1s can pair.
        auto [it, fresh] = Hnits::_Datas.emplace(t._UrlID, t._Key);
        if (!fresh) return std::make_pair(it->second, t._Key);
    }
    return std::nullopt;
}

// Removed tiles stay in _Queen, so HIDE has to be filtered out here.
bool Free(MAHJONG_STATUS s) { return s != MAHJONG_STATUS::GRAY && s != MAHJONG_STATUS::HIDE; }
bool FreeUnhinted(MAHJONG_STATUS s) { return Free(s) && s != MAHJONG_STATUS::HINT; }
bool Bombable(MAHJONG_STATUS s) { return Free(s) && s != MAHJONG_STATUS::BOOM; }

}  // namespace

bool Hnits::CanMatch(MahjongData& data) { return FirstPair(data, Free).has_value(); }

bool Hnits::CanHnit(MahjongData& data) { return FirstPair(data, FreeUnhinted).has_value(); }

bool Hnits::Hnit(MahjongData& data) {
    auto pair = FirstPair(data, FreeUnhinted);
    if (!pair) {
        engine::Log::Error("无有效步数！");
        return false;
    }
    data.FindKey(pair->first)->SetHint(true);
    data.FindKey(pair->second)->SetHint(true);
    return true;
}

std::optional<std::pair<int32_t, int32_t>> Hnits::Boom(MahjongData& data) {
    auto pair = FirstPair(data, Bombable);
    if (!pair) {
        engine::Log::Error("无有效步数！");
        return std::nullopt;
    }
    SetBoom(data, pair->first, pair->second);
    return pair;
}

bool Hnits::SetBoom(MahjongData& data, int32_t key1, int32_t key2) {
    MahjongTile* a = data.FindKey(key1);
    MahjongTile* b = data.FindKey(key2);
    const bool both = a != nullptr && b != nullptr;
    if (both) {
        a->SetBoom();
        b->SetBoom();
        // Cells are freed before GameStep, which works out the blocked tiles from them.
        data._gameData.Recycle(a->_Layer, a->_X, a->_Y);
        data._gameData.Recycle(b->_Layer, b->_X, b->_Y);
        data.GameStep();
    }
    ++_Index;
    return both;
}

bool Hnits::CanMatch() { return CanMatch(MahjongData::_Inst()); }
bool Hnits::CanHnit() { return CanHnit(MahjongData::_Inst()); }
bool Hnits::Hnit() { return Hnit(MahjongData::_Inst()); }
std::optional<std::pair<int32_t, int32_t>> Hnits::Boom() { return Boom(MahjongData::_Inst()); }

}  // namespace Mahjong
