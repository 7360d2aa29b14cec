/*
 * Ties the column names of the "Exp" table to the members they fill.
 */
#include "shell/exp/Exp.h"

const TableFields<Exp>& Exp::Fields() {
    static const TableFields<Exp> fields = {
        {"_ID", &Exp::_ID},
        {"_Exp", &Exp::_Exp},
    };
    return fields;
}
