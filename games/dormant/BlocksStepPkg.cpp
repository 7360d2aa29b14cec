/*
 * Turns a table record of "^"-separated text into a BlocksStep. The size is settled first, because
 * it fixes the cell count, and the cells are then moved from the text's row order to the level's.
 * Faulty numbers, sizes and cell counts are logged and replaced, so a level always comes back.
 */
#include "games/dormant/BlocksStepPkg.h"

#include <map>

#include "engine/Log.h"
#include "framework/tables/TableField.h"
#include "framework/util/ZqMathUtils.h"

namespace {

// Empty pieces are kept so that positions hold: "3^^5" gives "3", "" and "5". Empty text gives no
// pieces at all.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t at = text.find('^', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

int32_t Cell(const std::string& text, int32_t id, const char* what) {
    int32_t v = 0;
    if (!TableCell::ToInt32(text, v)) {
        engine::Log::Warning("Level " + std::to_string(id) + ": " + what + " \"" + text + "\" is not a number; 0 is used");
        return 0;
    }
    return v;
}

}  // namespace

BlocksStep BlocksStepPkg::InitData(const BlocksData& data) {
    BlocksStep step;
    step._ID = data.id;
    auto size = Split(data.size);
    if (size.size() >= 2) {
        step._Width = Cell(size[0], data.id, "width");
        step._Height = Cell(size[1], data.id, "height");
    }
    // The product is taken in 64 bits because two large int32 sides could overflow; past this
    // check the int32 product below is at most 10000.
    if (step._Width <= 0 || step._Height <= 0 || static_cast<int64_t>(step._Width) * step._Height > 10000) {
        engine::Log::Error("Level " + std::to_string(data.id) + ": size \"" + data.size + "\" is not usable; the level is empty");
        step._Width = step._Height = 0;
    }
    const int32_t cells = step._Width * step._Height;
    auto map = Split(data.mapdata);
    if (static_cast<int32_t>(map.size()) != cells)
        engine::Log::Warning("Level " + std::to_string(data.id) + ": " + std::to_string(map.size()) + " cells for a " +
                             data.size + " board; missing cells are empty, extra ones dropped");
    std::map<int32_t, int32_t> keyed;
    // Empty pieces are skipped, so their cells keep the 0 assigned below. The bound on p drops
    // surplus pieces, and with an unusable size it drops them all.
    for (int32_t p = 0; p < static_cast<int32_t>(map.size()) && p < cells; ++p)
        if (!map[p].empty()) keyed[ZqMathf::ZqMathUtils::SwitchUpDown(p, step._Width, step._Height)] = Cell(map[p], data.id, "cell");
    step._Mapdata.assign(static_cast<size_t>(cells), 0);
    for (auto& [k, v] : keyed)
        if (k >= 0 && k < cells) step._Mapdata[static_cast<size_t>(k)] = v;
    for (auto& o : Split(data.order)) step._Order.push_back(Cell(o, data.id, "order"));
    return step;
}
