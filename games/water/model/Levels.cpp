/*
 * Reads a level row's Desc text into bottle entries, on first use, and remembers either the
 * entries or the reason they were refused. "|" separates bottles and "," separates the values
 * inside one. GetWater() and Fault() both trigger the same single parse, so they may be called in
 * any order. Values are kept as written here; wrapping them into colours is left to the bottle.
 */
#include "games/water/model/Levels.h"

#include "engine/Log.h"

const TableFields<Levels>& Levels::Fields() {
    // Built once and shared by all rows. The parsed entries and the fault are not listed because
    // they are derived from these four fields.
    static const TableFields<Levels> f = {
        {"ID", &Levels::ID},
        {"Count", &Levels::Count},
        {"Desc", &Levels::Desc},
        {"Column", &Levels::Column},
    };
    return f;
}

namespace {
// The parts of a text between separators, empty parts kept.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last part is closed as well. "1,,1" gives three parts
    // with an empty middle one, and an empty text gives one empty part. The parts are views, so
    // the text must outlive them.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}
}  // namespace

const std::vector<WaterData>& Levels::GetWater() const {
    // A filled optional means the row has been parsed. Changes to the fields after that are not
    // picked up.
    if (!_WaterData) Parse();
    return *_WaterData;
}

const std::string& Levels::Fault() const {
    if (!_WaterData) Parse();
    return _Fault;
}

void Levels::Parse() const {
    // Filled before any check, so a malformed row leaves an empty list and is neither parsed nor
    // logged a second time.
    _WaterData.emplace();
    std::vector<WaterData> out;
    std::string fault;
    // Checked before Desc is read; BottleGroup later allocates this many bottles, so the upper
    // bound matters as much as the lower one.
    if (Count < 1 || Count > kMaxBottles) {
        fault = "Count " + std::to_string(Count) + " is outside 1 to " + std::to_string(kMaxBottles);
    } else if (Column < 1) {
        fault = "Column " + std::to_string(Column) + " is below 1";
    } else {
        for (std::string_view part : Split(Desc, '|')) {
            WaterData entry;
            for (std::string_view cell : Split(part, ',')) {
                int32_t v = 0;
                if (!TableCell::ToInt32(cell, v)) {
                    fault = "Desc part \"" + std::string(cell) + "\" is not a number";
                    break;
                }
                // A negative value would map to no colour row at all.
                if (v < 0) {
                    fault = "Desc value " + std::to_string(v) + " is negative";
                    break;
                }
                entry._Data.push_back(v);
            }
            // The breaks above leave only the loop over cells; this one stops the loop over
            // bottles and keeps the first fault.
            if (!fault.empty()) break;
            // Fewer than four values are accepted, and the bottle's remaining units then stay
            // empty.
            if (static_cast<int32_t>(entry._Data.size()) > kUnits) {
                fault = "a bottle entry has " + std::to_string(entry._Data.size()) + " values";
                break;
            }
            out.push_back(std::move(entry));
        }
        // Fewer entries than Count are fine and become trailing empty bottles, while more would
        // have no bottle to go into.
        if (fault.empty() && static_cast<int32_t>(out.size()) > Count)
            fault = std::to_string(out.size()) + " bottle entries for Count " + std::to_string(Count);
    }
    if (!fault.empty()) {
        _Fault = "levels/lvdata row " + std::to_string(ID) + " is malformed: " + fault;
        engine::Log::Error(_Fault);
        // Entries read before the fault are dropped with out, so callers never see half a level.
        return;
    }
    *_WaterData = std::move(out);
}
