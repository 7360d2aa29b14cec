/*
 * The steps that turn a table resource into cell values. `LoadTable` fetches the text, `Lines`
 * decodes it if marked and cuts it into lines, and the header's `Read` then splits each line and
 * converts its cells, reporting failures through `LogBadCell`. The functions share no state;
 * failures come back as an empty optional or false.
 */
#include "games/water/model/WaterTable.h"

#include <charconv>
#include <limits>

#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace WaterSort {

namespace {
constexpr std::string_view kMarker = "tarnwell";
}

std::optional<std::string> WaterTable::LoadTable(const std::string& tableName) {
    if (tableName.empty()) {
        engine::Log::Error("表名有问题");
        return std::nullopt;
    }
    auto text = engine::Resources::LoadText("cfg/" + tableName);
    if (!text) engine::Log::Error("table resource missing: cfg/" + tableName);
    return text;
}

std::optional<std::vector<std::string>> WaterTable::Lines(std::string_view text, const std::string& tableName) {
    std::string decoded;
    if (text.find(kMarker) != std::string_view::npos) {
        std::string rest;
        rest.reserve(text.size());
        size_t pos = 0;
        for (size_t hit; (hit = text.find(kMarker, pos)) != std::string_view::npos; pos = hit + kMarker.size())
            rest.append(text.substr(pos, hit - pos));
        rest.append(text.substr(pos));
        // Decoded only once the pieces are joined, since a marker may sit inside a group of four
        // Base64 characters.
        auto bytes = engine::Base64::Decode(rest);
        if (!bytes) {
            engine::Log::Error("table cannot be decoded: cfg/" + tableName);
            return std::nullopt;
        }
        // `text` is a view, so the decoded bytes must live outside this block until the lines have
        // been copied out.
        decoded = std::move(*bytes);
        text = decoded;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one past the end so that a last line without a line break is kept. The empty piece
    // between '\r' and '\n' is dropped by the `i > start` test.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > start) lines.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (lines.size() < 3) {
        engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：" + tableName);
        return std::nullopt;
    }
    return lines;
}

// The cells are views into `line`, so its storage must outlive them. An empty line gives one empty
// cell.
std::vector<std::string_view> WaterTable::Split(std::string_view line, char sep) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == sep) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

bool WaterTable::ToInt32(std::string_view cell, int32_t& out) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    // `std::from_chars` takes no leading '+', so it is cut here; "+-5" and "++5" keep theirs and
    // fail below.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-' && cell[1] != '+') cell.remove_prefix(1);
    if (cell.empty()) return false;
    int32_t v = 0;
    auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The pointer check rejects "12x", where parsing stops after 12. On failure, overflow
    // included, `out` keeps its old value.
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size()) return false;
    out = v;
    return true;
}

std::string WaterTable::ToString(std::string_view cell) {
    std::string s;
    s.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        s += cell[i];
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    // Done after the pairs are merged: "a""b" with its outer quotes becomes a"b. The size test
    // leaves a cell of just two quotes, already merged into one, as a single quote.
    if (s.size() > 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

void WaterTable::LogBadCell(size_t row, size_t column, const std::string& name, const std::string& want,
                            std::string_view got) {
    engine::Log::Error("表数据错误: Row=" + std::to_string(row) + " Column=" + std::to_string(column) + " Name=" + name +
                       " Want=" + want + " Get=" + std::string(got));
}

}  // namespace WaterSort
