#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace WaterSort {

// One member of a row type that a table column can fill: its name in the
// table's member-name line, its type's name (for the log) and how a cell sets it.
template <class Row>
struct WaterField {
    std::string name;
    std::string typeName;
    std::function<bool(Row&, std::string_view)> set;
};

}  // namespace WaterSort
