#include "games/water/model/WaterSolver.h"

#include <algorithm>
#include <unordered_set>

namespace WaterSort {

namespace {

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A bottle's share of the board key. The key is the sum of the shares, so it
// ignores bottle order and follows a pour in O(1). A 64-bit clash can only
// hide a sort, never invent one: every sort found is replayed by the caller.
uint64_t Share(const Bottle& b) {
    uint64_t v = 0;
    for (int32_t u : b._Waters) v = v * 32 + static_cast<uint64_t>(u & 31);
    return Mix(v);
}

struct Top {
    int32_t colour = 0, layer = 0, run = 0, empty = 0;
};

Top TopOf(const Bottle& b) {
    Top t;
    t.colour = b.GetTopColor(t.layer, t.run);
    t.empty = b.EmptyNum();
    return t;
}

struct Search {
    int64_t limit = 0;
    int64_t nodes = 0;
    bool stopped = false;
    std::unordered_set<uint64_t> seen;
    std::vector<std::pair<int32_t, int32_t>> path;

    bool Run(std::vector<Bottle>& bottles, uint64_t key) {
        if (std::all_of(bottles.begin(), bottles.end(), [](const Bottle& b) { return b.IsOver(); })) return true;
        if (++nodes > limit) {
            stopped = true;
            return false;
        }
        const int32_t n = static_cast<int32_t>(bottles.size());
        std::vector<Top> tops(bottles.size());
        for (int32_t i = 0; i < n; ++i) tops[i] = TopOf(bottles[i]);
        for (int pass = 0; pass < 2; ++pass) {
            const bool toEmpty = pass == 1;
            for (int32_t i = 0; i < n; ++i) {
                const Top& s = tops[i];
                if (s.colour == 0 || bottles[i].IsOver()) continue;
                // Emptying a one-colour bottle into an empty one changes nothing.
                if (toEmpty && s.layer + s.run == Bottle::kUnits) continue;
                for (int32_t j = 0; j < n; ++j) {
                    if (j == i) continue;
                    const Top& t = tops[j];
                    const bool empty = t.colour == 0;
                    if (empty != toEmpty || t.empty == 0 || (!empty && t.colour != s.colour)) continue;
                    const Bottle oldS = bottles[i], oldT = bottles[j];
                    bottles[i].PourTo(bottles[j]);
                    const uint64_t next = key - Share(oldS) - Share(oldT) + Share(bottles[i]) + Share(bottles[j]);
                    if (seen.insert(next).second) {
                        path.emplace_back(i, j);
                        if (Run(bottles, next)) return true;
                        path.pop_back();
                    }
                    bottles[i] = oldS;
                    bottles[j] = oldT;
                    if (stopped) return false;
                    // Every empty bottle is alike: one is enough.
                    if (toEmpty) break;
                }
            }
        }
        return false;
    }
};

}  // namespace

WaterSolver::Result WaterSolver::Solve(const BottleGroup& board, int64_t nodeLimit) {
    Search s;
    s.limit = nodeLimit;
    std::vector<Bottle> bottles = board._Bottles;
    uint64_t key = 0;
    for (const Bottle& b : bottles) key += Share(b);
    s.seen.insert(key);
    Result r;
    r.solved = s.Run(bottles, key);
    r.exhausted = !r.solved && !s.stopped;
    r.nodes = s.nodes;
    if (r.solved) r.moves = std::move(s.path);
    return r;
}

}  // namespace WaterSort
