/*
 * Binds the "BoxColor" table's columns to the row's members.
 */
#include "games/dormant/BoxColor.h"

const TableFields<BoxColor>& BoxColor::Fields() {
    static const TableFields<BoxColor> fields{{"_ID", &BoxColor::_ID}, {"_Value", &BoxColor::_Value}};
    return fields;
}
