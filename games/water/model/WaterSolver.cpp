#include "games/water/model/WaterSolver.h"

#include <algorithm>
#include <unordered_set>

namespace {

uint32_t Pack(const Bottle& b) {
    uint32_t v = 0;
    for (int32_t u : b._Waters) v = v * 32 + static_cast<uint32_t>(u & 31);
    return v;
}

struct Search {
    int64_t limit = 0;
    int64_t nodes = 0;
    bool stopped = false;
    std::unordered_set<uint64_t> seen;
    std::vector<std::pair<int32_t, int32_t>> path;
    std::vector<uint32_t> scratch;

    // The board's key regardless of bottle order (a 64-bit hash: a clash can
    // only hide a sort, never invent one, and every sort found is replayed).
    uint64_t Key(const std::vector<Bottle>& bottles) {
        scratch.clear();
        for (const Bottle& b : bottles) scratch.push_back(Pack(b));
        std::sort(scratch.begin(), scratch.end());
        uint64_t h = 1469598103934665603ull;
        for (uint32_t v : scratch) {
            h ^= v;
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return h;
    }

    bool Run(std::vector<Bottle>& bottles) {
        if (std::all_of(bottles.begin(), bottles.end(), [](const Bottle& b) { return b.IsOver(); })) return true;
        if (++nodes > limit) {
            stopped = true;
            return false;
        }
        const int32_t n = static_cast<int32_t>(bottles.size());
        for (int pass = 0; pass < 2; ++pass) {
            const bool toEmpty = pass == 1;
            for (int32_t i = 0; i < n; ++i) {
                const Bottle& s = bottles[i];
                int32_t layer = 0, run = 0;
                if (s.GetTopColor(layer, run) == 0 || s.IsOver()) continue;
                // Emptying a one-colour bottle into an empty one changes nothing.
                if (toEmpty && layer + run == Bottle::kUnits) continue;
                for (int32_t j = 0; j < n; ++j) {
                    if (j == i) continue;
                    const bool empty = bottles[j]._Waters[Bottle::kUnits - 1] == 0;
                    if (empty != toEmpty) continue;
                    if (s.PourAmount(bottles[j]) == 0) continue;
                    const Bottle oldS = bottles[i], oldT = bottles[j];
                    bottles[i].PourTo(bottles[j]);
                    if (seen.insert(Key(bottles)).second) {
                        path.emplace_back(i, j);
                        if (Run(bottles)) return true;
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
    s.seen.insert(s.Key(bottles));
    Result r;
    r.solved = s.Run(bottles);
    r.exhausted = !r.solved && !s.stopped;
    r.nodes = s.nodes;
    if (r.solved) r.moves = std::move(s.path);
    return r;
}
