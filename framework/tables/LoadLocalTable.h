#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableField.h"

// The reader of tab-separated configuration tables ("cfg/<name>"): line 1
// holds display titles, line 2 member names, every further line one row.
class LoadLocalTable {
public:
    // The text resource "cfg/" + tableName; nothing for an empty name (logged)
    // or a missing resource.
    static std::optional<std::string> LoadTable(const std::string& tableName);

    // The rows of the table as Row objects, bound through Row::Fields();
    // nothing when the table cannot be read.
    template <class Row>
    static std::optional<std::vector<Row>> ProcessTable(const std::string& tableName) {
        return ProcessLines<Row>(ReadLines(tableName));
    }
    // The same for a table's text at hand (tableName only names it in logs).
    template <class Row>
    static std::optional<std::vector<Row>> ProcessText(std::string text, const std::string& tableName) {
        return ProcessLines<Row>(LinesOf(std::move(text), tableName));
    }

    template <class Row>
    static std::optional<std::vector<Row>> ProcessLines(const std::optional<std::vector<std::string>>& lines) {
        if (!lines) return std::nullopt;
        const TableFields<Row>& fields = Row::Fields();
        // Column k of the member-name line -> the member it fills (or none).
        std::vector<const TableField<Row>*> bound;
        for (std::string_view name : MemberNames((*lines)[1])) {
            const TableField<Row>* found = nullptr;
            for (const auto& f : fields)
                if (f.name == name) {
                    found = &f;
                    break;
                }
            bound.push_back(found);
        }
        std::vector<Row> rows;
        rows.reserve(lines->size() - 2);
        for (size_t i = 2; i < lines->size(); ++i) {
            Row row{};
            std::vector<std::string_view> cells = SplitCells((*lines)[i]);
            for (size_t k = 0; k < bound.size(); ++k) {
                if (!bound[k] || k >= cells.size() || cells[k].empty()) continue;
                if (!bound[k]->set(row, cells[k]))
                    LogBadCell(i + 1, k + 1, bound[k]->name, bound[k]->typeName, cells[k]);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The table's non-empty lines (split at '\n' and '\r'), decoded first when
    // the text carries the Base64 marker; nothing (logged) when it cannot be
    // read or has fewer than three lines.
    static std::optional<std::vector<std::string>> ReadLines(const std::string& tableName);
    static std::optional<std::vector<std::string>> LinesOf(std::string text, const std::string& tableName);
    // The non-empty names of the member-name line, in order.
    static std::vector<std::string_view> MemberNames(std::string_view line);
    // Cells of a data line, empty cells kept.
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static void LogBadCell(size_t row, size_t column, const std::string& name, const std::string& want,
                           std::string_view got);
};
