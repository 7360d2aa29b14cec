#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/water/model/WaterField.h"

namespace WaterSort {

// The reader of the tab-separated configuration tables, kept inside the model
// so that the model needs nothing but the engine. Line 1 holds titles, line 2
// member names, every further line one row.
class WaterTable {
public:
    // The text resource "cfg/" + name, or nothing (logged).
    static std::optional<std::string> LoadTable(const std::string& tableName);
    // The non-empty lines of a table text (a marked text is Base64-decoded
    // first); nothing, logged, when it cannot be decoded or has under 3 lines.
    static std::optional<std::vector<std::string>> Lines(std::string_view text, const std::string& tableName);
    // Cells at every tab, empty cells kept.
    static std::vector<std::string_view> Split(std::string_view line, char sep);

    // Decimal text; surrounding blanks and a leading '+' allowed.
    static bool ToInt32(std::string_view cell, int32_t& out);
    // "" pairs become one quote; one pair of enclosing quotes is removed.
    static std::string ToString(std::string_view cell);

    // The rows of a table text, or nothing when it has no table.
    template <class Row>
    static std::optional<std::vector<Row>> Read(std::string_view text, const std::string& tableName,
                                                const std::vector<WaterField<Row>>& fields);

    template <class Row>
    static WaterField<Row> Int(std::string name, int32_t Row::*m) {
        return {std::move(name), "Int32", [m](Row& r, std::string_view c) { return ToInt32(c, r.*m); }};
    }
    template <class Row>
    static WaterField<Row> Str(std::string name, std::string Row::*m) {
        return {std::move(name), "String", [m](Row& r, std::string_view c) {
                    r.*m = ToString(c);
                    return true;
                }};
    }

private:
    static void LogBadCell(size_t row, size_t column, const std::string& name, const std::string& want,
                           std::string_view got);
};

template <class Row>
std::optional<std::vector<Row>> WaterTable::Read(std::string_view text, const std::string& tableName,
                                                 const std::vector<WaterField<Row>>& fields) {
    auto lines = Lines(text, tableName);
    if (!lines) return std::nullopt;
    // Column k of the data is the k-th non-empty member name; unknown names are ignored.
    std::vector<const WaterField<Row>*> bound;
    for (std::string_view name : Split((*lines)[1], '\t')) {
        if (name.empty()) continue;
        const WaterField<Row>* hit = nullptr;
        for (const auto& f : fields)
            if (f.name == name) hit = &f;
        bound.push_back(hit);
    }
    std::vector<Row> rows;
    rows.reserve(lines->size() - 2);
    for (size_t li = 2; li < lines->size(); ++li) {
        Row row{};
        std::vector<std::string_view> cells = Split((*lines)[li], '\t');
        for (size_t k = 0; k < bound.size(); ++k) {
            if (!bound[k] || k >= cells.size() || cells[k].empty()) continue;
            if (!bound[k]->set(row, cells[k])) LogBadCell(li + 1, k + 1, bound[k]->name, bound[k]->typeName, cells[k]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace WaterSort
