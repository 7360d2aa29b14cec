/*
 * Turns a table's text resource into lines and cells for the row binding in the header. ReadLines
 * fetches the text and passes it to LinesOf, which undoes the marked Base64 form and splits the
 * result; ProcessLines then feeds the lines to MemberNames and SplitCells. Those two return views
 * into the line they are given, so the line must outlive its cells.
 */
#include "framework/tables/LoadLocalTable.h"

#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/util/StringFormat.h"

namespace {
// One occurrence anywhere makes LinesOf decode the whole text, so a plain table must not contain
// this word.
constexpr std::string_view kMarker = "tarnwell";
// The largest shipped table has a few thousand rows; far more is a broken or
// hostile file, read only up to the cap.
constexpr size_t kMaxLines = 20000;
}

std::optional<std::string> LoadLocalTable::LoadTable(const std::string& tableName) {
    if (tableName.empty()) {
        engine::Log::Error("表名有问题");
        return std::nullopt;
    }
    auto text = engine::Resources::LoadText("cfg/" + tableName);
    if (!text) engine::Log::Warning("table resource missing: cfg/" + tableName);
    return text;
}

std::optional<std::vector<std::string>> LoadLocalTable::ReadLines(const std::string& tableName) {
    auto text = LoadTable(tableName);
    if (!text) return std::nullopt;
    return LinesOf(std::move(*text), tableName);
}

std::optional<std::vector<std::string>> LoadLocalTable::LinesOf(std::string source, const std::string& tableName) {
    std::string* text = &source;
    if (text->find(kMarker) != std::string::npos) {
        std::string rest;
        rest.reserve(text->size());
        size_t pos = 0;
        // Drops the markers and joins what lies between; pos ends behind the last one, so the
        // append after the loop adds the tail.
        for (size_t hit; (hit = text->find(kMarker, pos)) != std::string::npos; pos = hit + kMarker.size())
            rest.append(*text, pos, hit - pos);
        rest.append(*text, pos, std::string::npos);
        auto decoded = engine::Base64::Decode(rest);
        if (!decoded) {
            engine::Log::Error("table cannot be decoded: cfg/" + tableName);
            return std::nullopt;
        }
        *text = std::move(*decoded);
    }
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one step past the last character so that a last line without a line break is also
    // closed.
    for (size_t i = 0; i <= text->size(); ++i) {
        if (i == text->size() || (*text)[i] == '\n' || (*text)[i] == '\r') {
            // "\r\n" leaves an empty piece between its two characters, which is dropped here like
            // a blank line.
            if (i > start) {
                // Header lines count too, so a full 20000 lines hold 19998 rows.
                if (lines.size() == kMaxLines) {
                    engine::Log::Error("table cfg/" + tableName + " has more than " + std::to_string(kMaxLines) +
                                       " lines; the rest is ignored");
                    break;
                }
                lines.emplace_back(*text, start, i - start);
            }
            start = i + 1;
        }
    }
    if (lines.size() < 3) {
        engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：" + tableName);
        return std::nullopt;
    }
    return lines;
}

std::vector<std::string_view> LoadLocalTable::MemberNames(std::string_view line) {
    std::vector<std::string_view> names;
    for (std::string_view cell : SplitCells(line))
        if (!cell.empty()) names.push_back(cell);
    return names;
}

std::vector<std::string_view> LoadLocalTable::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        // "a\t\tb" gives "a", "" and "b"; an empty line gives one empty cell.
        if (i == line.size() || line[i] == '\t') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

void LoadLocalTable::LogBadCell(size_t row, size_t column, const std::string& name, const std::string& want,
                                std::string_view got) {
    engine::Log::Error(StringFormat::Format("表数据错误: Row={0} Column={1} Name={2} Want={3} Get={4}", row, column,
                                            name, want, got));
}
