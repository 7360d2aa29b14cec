/*
 * Holds the pouring rules on plain arrays of four colour ids. GetTopColor finds the liquid that
 * would flow, PourAmount decides from it whether and how much may move, and PourTo carries that
 * out, so a preview and the real pour cannot disagree.
 */
#include "games/water/model/Bottle.h"

#include <algorithm>

#include "engine/Log.h"

Bottle Bottle::Get(const WaterData* data) {
    Bottle b;
    b.SetValue(data);
    return b;
}

void Bottle::SetValue(const WaterData* data) {
    if (!data) {
        _Waters.fill(0);
        return;
    }
    SetWater(*data, -1);
}

void Bottle::SetWater(const WaterData& data, int32_t baseNum) {
    if (static_cast<int32_t>(data._Data.size()) > kUnits)
        engine::Log::Error("bottle entry with " + std::to_string(data._Data.size()) + " values: only four are used");
    // A longer entry is cut to four values, a shorter one fills only the top units.
    const size_t n = std::min<size_t>(data._Data.size(), kUnits);
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = data._Data[i];
        // C++ % truncates like C#'s.
        _Waters[i] = v == 0 ? 0 : ((v + baseNum) % kColors) + 1;
    }
}

void Bottle::SetData(const Units& realColors) { _Waters = realColors; }

// For {0, 3, 3, 5} this returns 3 with layer 1 and num 2.
int32_t Bottle::GetTopColor(int32_t& layer, int32_t& num) const {
    int32_t color = 0;
    layer = 0;
    num = 0;
    for (int32_t i = 0; i < kUnits; ++i) {
        const int32_t u = _Waters[i];
        if (u == 0) continue;
        if (color == 0) {
            color = u;
            layer = i;
            num = 1;
        } else if (u == color) {
            ++num;
        } else {
            break;
        }
    }
    return color;
}

// Four equal units include four zeros, so an empty bottle is over; {0, 3, 3, 3} is not.
bool Bottle::IsOver() const {
    return std::all_of(_Waters.begin(), _Waters.end(), [&](int32_t u) { return u == _Waters[0]; });
}

int32_t Bottle::EmptyNum() const {
    return static_cast<int32_t>(std::count(_Waters.begin(), _Waters.end(), 0));
}

int32_t Bottle::PourAmount(const Bottle& target) const {
    int32_t layer = 0, run = 0;
    const int32_t c = GetTopColor(layer, run);
    if (c == 0) return 0;
    const int32_t room = target.EmptyNum();
    if (room == 0) return 0;
    int32_t tl = 0, tn = 0;
    const int32_t tc = target.GetTopColor(tl, tn);
    if (tc != 0 && tc != c) return 0;
    // The run may be split: three units onto two free places move only two.
    return std::min(run, room);
}

// Pouring {0, 3, 3, 5} onto {0, 0, 0, 3} moves 2 and leaves {0, 0, 0, 5} and {0, 3, 3, 3}.
int32_t Bottle::PourTo(Bottle& target) {
    const int32_t amount = PourAmount(target);
    if (amount == 0) return 0;
    int32_t layer = 0, run = 0;
    // The colour is read before the loop below empties those units.
    const int32_t c = GetTopColor(layer, run);
    for (int32_t i = 0, left = amount; i < kUnits && left > 0; ++i)
        if (_Waters[i] != 0) {
            _Waters[i] = 0;
            --left;
        }
    // Filled from the bottom up, which keeps the empty units above the liquid.
    for (int32_t i = kUnits - 1, left = amount; i >= 0 && left > 0; --i)
        if (target._Waters[i] == 0) {
            target._Waters[i] = c;
            --left;
        }
    return amount;
}

std::string Bottle::ToString() const {
    std::string s;
    for (int32_t u : _Waters) s += std::to_string(u) + "|";
    return s;
}
