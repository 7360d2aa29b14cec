/*
 * Binds the column names to the row members, built on first use.
 */
#include "framework/util/BoxNum.h"

const TableFields<BoxNum>& BoxNum::Fields() {
    static const TableFields<BoxNum> fields{{"_ID", &BoxNum::_ID}, {"_Data", &BoxNum::_Data}};
    return fields;
}
