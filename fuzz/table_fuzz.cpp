// Configuration tables: the line reader (with its Base64 form) and the cell conversions.
#include <cstdint>
#include <string>

#include "framework/tables/LoadLocalTable.h"
#include "framework/tables/TableBase.h"
#include "fuzz/Quiet.h"

namespace {
enum class Kind : int32_t { None = 0, Coin = 1 };
// Has members of different types (integer, string, float, byte, double and enum), so one table
// line can reach the conversion for each of them.
struct Row : TableBase {
    int32_t ID = 0;
    std::string Name;
    float Scale = 0;
    uint8_t Alpha = 0;
    double Rate = 0;
    Kind kind = Kind::None;
    int32_t Key() const override { return ID; }
    // The enum column also lists its type name and the names of its values.
    static const TableFields<Row>& Fields() {
        static const TableFields<Row> fields{
            {"ID", &Row::ID}, {"Name", &Row::Name}, {"Scale", &Row::Scale}, {"Alpha", &Row::Alpha},
            {"Rate", &Row::Rate}, {"kind", &Row::kind, "Kind", {{"None", Kind::None}, {"Coin", Kind::Coin}}},
        };
        return fields;
    }
};
}  // namespace

// Only the reading matters here, so the resulting rows are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    LoadLocalTable::ProcessText<Row>(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
