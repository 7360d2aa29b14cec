#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Cell conversions shared by every row type. Each returns false when the text
// does not convert (bad format, out of range); the value is then untouched.
struct TableCell {
    static bool ToInt32(std::string_view cell, int32_t& out);
    static bool ToUInt16(std::string_view cell, uint16_t& out);
    static bool ToByte(std::string_view cell, uint8_t& out);
    static bool ToSingle(std::string_view cell, float& out);
    static bool ToDouble(std::string_view cell, double& out);
    // "" pairs become one quote; one pair of enclosing quotes is removed.
    static std::string ToString(std::string_view cell);
};

// One member of a row type that a table column can fill: its name as the
// table's member-name line spells it, the name of its type (for the log) and
// how a cell sets it.
template <class Row>
struct TableField {
    std::string name;
    std::string typeName;
    std::function<bool(Row&, std::string_view)> set;

    TableField(std::string n, int32_t Row::*m)
        : name(std::move(n)), typeName("Int32"), set([m](Row& r, std::string_view c) { return TableCell::ToInt32(c, r.*m); }) {}
    TableField(std::string n, uint16_t Row::*m)
        : name(std::move(n)), typeName("UInt16"), set([m](Row& r, std::string_view c) { return TableCell::ToUInt16(c, r.*m); }) {}
    TableField(std::string n, uint8_t Row::*m)
        : name(std::move(n)), typeName("Byte"), set([m](Row& r, std::string_view c) { return TableCell::ToByte(c, r.*m); }) {}
    TableField(std::string n, float Row::*m)
        : name(std::move(n)), typeName("Single"), set([m](Row& r, std::string_view c) { return TableCell::ToSingle(c, r.*m); }) {}
    TableField(std::string n, double Row::*m)
        : name(std::move(n)), typeName("Double"), set([m](Row& r, std::string_view c) { return TableCell::ToDouble(c, r.*m); }) {}
    TableField(std::string n, std::string Row::*m)
        : name(std::move(n)), typeName("String"), set([m](Row& r, std::string_view c) {
              r.*m = TableCell::ToString(c);
              return true;
          }) {}

    // An enumeration member is written by its value's name.
    template <class E>
        requires std::is_enum_v<E>
    TableField(std::string n, E Row::*m, std::string enumTypeName, std::vector<std::pair<std::string, E>> names)
        : name(std::move(n)), typeName(std::move(enumTypeName)),
          set([m, names = std::move(names)](Row& r, std::string_view c) {
              for (const auto& [text, value] : names)
                  if (text == c) {
                      r.*m = value;
                      return true;
                  }
              return false;
          }) {}
};

// The members of a row type, in any order.
template <class Row>
using TableFields = std::vector<TableField<Row>>;
