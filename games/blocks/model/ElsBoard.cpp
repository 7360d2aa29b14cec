/*
 * Holds the block grid: finds where a piece fits, previews it with the lines it would clear,
 * commits it, and saves or loads the cells as JSON. A move runs ShowPreview, Reserve, then Place;
 * they share an ElsPreview that lists the touched cells, and Withdraw undoes a preview from the
 * same lists. Collect is the fit test beneath the anchor searches and the preview. Scans go column
 * by column, x outside and y inside, which decides between equal candidates.
 */
#include "games/blocks/model/ElsBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"

namespace {

std::optional<int32_t> AsInt(const engine::Json& j) {
    // The JSON library also reports unsigned numbers as integers, so they are handled first; read
    // as int64_t, a value above that range would wrap to a negative.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

}  // namespace

bool ElsBoard::Collect(const ElsRotation& steps, int32_t x, int32_t y, std::vector<ElsPos>* out) const {
    if (out) out->clear();
    // Each step is relative to the cell before it, not to the anchor: steps (0,0), (1,0), (0,1)
    // from (2,3) give (2,3), (3,3), (3,4). One blocked cell fails the whole piece and empties out,
    // so callers never get part of it.
    for (const ElsStep& s : steps) {
        x += s.dx;
        y += s.dy;
        if (!_CanPush(x, y)) {
            if (out) out->clear();
            return false;
        }
        if (out) out->push_back({x, y});
    }
    return true;
}

std::optional<ElsPos> ElsBoard::FirstFit(const ElsRotation& steps) const {
    for (int32_t x = 0; x < kWidth; ++x)
        for (int32_t y = 0; y < kHeight; ++y)
            if (Collect(steps, x, y)) return ElsPos{x, y};
    return std::nullopt;
}

int32_t ElsBoard::AllConfirm(const ElsRotation& steps, std::vector<ElsPos>& last) const {
    last.clear();
    int32_t count = 0;
    int32_t lastX = -1, lastY = -1;
    for (int32_t x = 0; x < kWidth; ++x)
        for (int32_t y = 0; y < kHeight; ++y)
            if (Collect(steps, x, y)) {
                ++count;
                lastX = x;
                lastY = y;
            }
    // Runs Collect again for the last anchor that fitted, since the scan kept only its position.
    // With a count of 1 this is the piece's sole placement.
    if (count > 0) Collect(steps, lastX, lastY, &last);
    return count;
}

std::optional<ElsPos> ElsBoard::GetMinDis(float px, float py, float offX, float offY) const {
    float best = 1e9f;
    std::optional<ElsPos> found;
    for (int32_t x = 0; x < kWidth; ++x)
        for (int32_t y = 0; y < kHeight; ++y) {
            if (!_Datas[x][y]._CanPush()) continue;
            const float dx = CellX(x, offX) - px, dy = CellY(y, offY) - py;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The strict test keeps the earlier cell on a tie.
            if (d < best) {
                best = d;
                found = ElsPos{x, y};
            }
        }
    if (found && best <= kSnapDistance) return found;
    return std::nullopt;
}

int32_t ElsBoard::GetBomBlock(std::vector<ElsPos>& list) const {
    // Cells already in the list are marked so they are not added twice. A full column crossing a
    // full row counts as 2 lines but adds 10 + 10 - 1 = 19 cells.
    std::array<bool, kWidth * kHeight> listed{};
    for (const ElsPos& p : list) listed[p.x * kHeight + p.y] = true;
    int32_t lines = 0;
    auto add = [&](int32_t x, int32_t y) {
        if (listed[x * kHeight + y]) return;
        listed[x * kHeight + y] = true;
        list.push_back({x, y});
    };
    for (int32_t x = 0; x < kWidth; ++x) {
        bool full = true;
        for (int32_t y = 0; y < kHeight && full; ++y) full = _Datas[x][y].Filled();
        if (!full) continue;
        ++lines;
        for (int32_t y = 0; y < kHeight; ++y) add(x, y);
    }
    for (int32_t y = 0; y < kHeight; ++y) {
        bool full = true;
        for (int32_t x = 0; x < kWidth && full; ++x) full = _Datas[x][y].Filled();
        if (!full) continue;
        ++lines;
        for (int32_t x = 0; x < kWidth; ++x) add(x, y);
    }
    return lines;
}

void ElsBoard::Withdraw(ElsPreview& preview) {
    // The previewed cells become empty first; where one also lies in a line, the restore below has
    // the last word.
    for (const ElsPos& p : preview._CtrlPanelUnit) At(p)._Status = ElsStatus::NONE;
    preview._CtrlPanelUnit.clear();
    // The line cells get back the status and the colour they had before.
    for (const ElsPos& p : preview._CanBomUnit) {
        ElsCell& c = At(p);
        c._Status = c._PreStatus;
        c._Colored = c._PreColored;
    }
    preview._CanBomUnit.clear();
    preview._BomLine = 0;
}

void ElsBoard::ShowPreview(ElsPreview& preview, const ElsRotation& steps, int32_t color,
                           std::optional<ElsPos> anchor) {
    // The old preview comes off first; otherwise its marks would still be on the board while the
    // new position is tested, and its overwritten cell list could no longer undo them.
    Withdraw(preview);
    preview._Color = color;
    if (!anchor) return;
    if (Collect(steps, anchor->x, anchor->y, &preview._CtrlPanelUnit))
        for (const ElsPos& p : preview._CtrlPanelUnit) {
            ElsCell& c = At(p);
            c._Colored = color;
            c._Status = ElsStatus::HIGHLIGHT;
        }
    // The piece is already highlighted here, so lines are searched as if it lay there.
    preview._BomLine = GetBomBlock(preview._CanBomUnit);
    for (const ElsPos& p : preview._CanBomUnit) {
        ElsCell& c = At(p);
        // Only two states are saved: a cell reserved by a landing piece counts as FILL, one merely
        // highlighted as NONE, so Withdraw does not bring a highlight back.
        c._PreStatus = (c._Ready2Fill || c._Status == ElsStatus::FILL) ? ElsStatus::FILL : ElsStatus::NONE;
        c._PreColored = c._Colored;
        c._Status = ElsStatus::READY_BOM;
        c._Colored = color;
    }
}

void ElsBoard::Reserve(const ElsPreview& preview) {
    for (const ElsPos& p : preview._CtrlPanelUnit) At(p)._Ready2Fill = true;
}

ElsPlacement ElsBoard::Place(ElsPreview& preview) {
    ElsPlacement r;
    const auto& targets = preview._CtrlPanelUnit;
    r.cells = static_cast<int32_t>(targets.size());
    r.lines = preview._BomLine;
    r.points = ElsPlacement::Points(r.cells);
    r.bonus = ElsPlacement::Bonus(r.lines);
    for (const ElsPos& p : targets) At(p)._Ready2Fill = false;
    // Targets are filled before the line cells are emptied further down, so a placed cell inside a
    // full line ends empty and the rest stay filled.
    for (const ElsPos& p : targets) At(p)._Status = ElsStatus::FILL;
    r.bursts.reserve(preview._CanBomUnit.size());
    // The distance is the larger of the x and y gaps, taken to the nearest placed cell: for cell
    // (7,4) and targets (3,4) and (4,4) the gaps are 4 and 3, and the smaller is kept.
    for (const ElsPos& p : preview._CanBomUnit) {
        ElsBurst b;
        b.pos = p;
        for (const ElsPos& t : targets)
            b._MinDisBom = std::min(b._MinDisBom, std::max(std::abs(p.x - t.x), std::abs(p.y - t.y)));
        b.color = At(p)._Colored;
        r.bursts.push_back(b);
    }
    for (const ElsPos& p : preview._CanBomUnit) At(p).SetNone();
    preview._CtrlPanelUnit.clear();
    preview._CanBomUnit.clear();
    preview._BomLine = 0;
    return r;
}

std::optional<ElsPlacement> ElsBoard::PlaceAt(const ElsRotation& steps, int32_t color, int32_t x, int32_t y) {
    ElsPreview preview;
    ShowPreview(preview, steps, color, ElsPos{x, y});
    // ShowPreview looks for full lines even when the piece did not fit, so a refusal has to
    // withdraw any marks it left.
    if (!preview.Confirmed()) {
        Withdraw(preview);
        return std::nullopt;
    }
    Reserve(preview);
    return Place(preview);
}

int32_t ElsBoard::GetKey(const ElsCell& cell) {
    // Only what was placed is stored: a cell under the dragged piece, or
    // reserved by a piece still landing, is stored as it was before.
    ElsStatus s = cell._Status;
    int32_t color = cell._Colored;
    // The reservation is tested first because such a cell may also be READY_BOM with a saved
    // status of FILL, and would otherwise be stored as placed before its piece lands.
    if (cell._Ready2Fill || s == ElsStatus::HIGHLIGHT) {
        s = ElsStatus::NONE;
    } else if (s == ElsStatus::READY_BOM) {
        s = cell._PreStatus;
        color = cell._PreColored;
    }
    // An empty cell shows no colour, so none is kept for it.
    if (s == ElsStatus::NONE) color = 0;
    return color * 256 + static_cast<int32_t>(s) + 1;
}

std::string ElsBoard::SaveData() const {
    engine::Json keys = engine::Json::array(), values = engine::Json::array();
    for (int32_t x = 0; x < kWidth; ++x)
        for (int32_t y = 0; y < kHeight; ++y) {
            // The key packs the position in decimal: cell (3,7) is 37, which LoadData splits again
            // with / 10 and % 10.
            keys.push_back(10 * x + y);
            values.push_back(GetKey(_Datas[x][y]));
        }
    engine::Json j = engine::Json::object();
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
    return j.dump();
}

// Entries are laid over the current cells and nothing is reset, so the board should be empty
// beforehand.
void ElsBoard::LoadData(const std::string& text) {
    if (text.empty()) return;
    auto j = engine::ParseJson(text, "the saved block board");
    if (!j) return;
    if (!j->is_object()) {
        engine::Log::Warning("Blocks: the saved board is not an object; the board stays empty");
        return;
    }
    static const engine::Json kEmpty = engine::Json::array();
    const engine::Json& keys = j->contains("keys") ? j->at("keys") : kEmpty;
    const engine::Json& values = j->contains("values") ? j->at("values") : kEmpty;
    if (!keys.is_array() || !values.is_array()) {
        engine::Log::Warning("Blocks: the saved board's keys or values are not lists; the board stays empty");
        return;
    }
    if (keys.size() != values.size())
        engine::Log::Warning("Blocks: the saved board has " + std::to_string(keys.size()) + " keys and " +
                             std::to_string(values.size()) + " values; the surplus is ignored");
    std::array<bool, kWidth * kHeight> seen{};
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        auto k = AsInt(keys[i]);
        auto v = AsInt(values[i]);
        if (!k || !v) {
            engine::Log::Warning("Blocks: saved board entry " + std::to_string(i) + " is not a pair of ints; skipped");
            continue;
        }
        if (*k < 0 || *k >= kWidth * kHeight) {
            engine::Log::Warning("Blocks: saved board key " + std::to_string(*k) + " is not a cell; skipped");
            continue;
        }
        if (seen[*k]) {
            engine::Log::Warning("Blocks: saved board repeats cell " + std::to_string(*k) + "; skipped");
            continue;
        }
        // Marked before the value is checked, so the first entry for a cell decides even when it
        // is refused below.
        seen[*k] = true;
        // Undoes GetKey: 770 is 3 * 256 + 2, so code 2 in colour 3. A negative value leaves a
        // remainder of 0 or less and fails the range test.
        const int32_t code = *v % 256;
        if (code < 1 || code > static_cast<int32_t>(ElsStatus::READY) + 1) {
            engine::Log::Warning("Blocks: saved cell " + std::to_string(*k) + " has value " + std::to_string(*v) +
                                 ", not a cell state; left empty");
            continue;
        }
        const int32_t color = (*v / 256) % 256;
        if (color >= ElsParams::_ColorMax) {
            engine::Log::Warning("Blocks: saved cell " + std::to_string(*k) + " has colour " + std::to_string(color) +
                                 ", outside the palette; left empty");
            continue;
        }
        ElsCell& c = _Datas[*k / 10][*k % 10];
        c._Status = static_cast<ElsStatus>(code - 1);
        c._Colored = color;
    }
}

void ElsBoard::ResetTiles() {
    for (auto& col : _Datas)
        for (ElsCell& c : col) c.SetNone();
}

int32_t ElsBoard::ClearNoUse() {
    int32_t n = 0;
    for (auto& col : _Datas)
        for (ElsCell& c : col)
            if (c._Status == ElsStatus::NOUSE || c._Status == ElsStatus::READY) {
                c.SetNone();
                ++n;
            }
    return n;
}

// Only FILL counts: placed cells shown as READY_BOM are left out, so the number drops while a full
// line is previewed.
int32_t ElsBoard::CountFilled() const {
    int32_t n = 0;
    for (const auto& col : _Datas)
        for (const ElsCell& c : col) n += c._Status == ElsStatus::FILL ? 1 : 0;
    return n;
}
