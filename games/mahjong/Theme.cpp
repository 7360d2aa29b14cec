/*
 * Links the table's column names to the row's members, built once on the first call.
 */
#include "games/mahjong/Theme.h"

const TableFields<Theme>& Theme::Fields() {
    static const TableFields<Theme> fields = {
        {"ID", &Theme::ID},
        {"Index", &Theme::Index},
        {"Coin", &Theme::Coin},
        {"Video", &Theme::Video},
    };
    return fields;
}
