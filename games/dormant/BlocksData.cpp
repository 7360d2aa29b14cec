/*
 * Binds the column names of a level table to the BlocksData members, in one list built on the
 * first call.
 */
#include "games/dormant/BlocksData.h"

const TableFields<BlocksData>& BlocksData::Fields() {
    static const TableFields<BlocksData> fields{{"id", &BlocksData::id},
                                                {"size", &BlocksData::size},
                                                {"mapdata", &BlocksData::mapdata},
                                                {"order", &BlocksData::order}};
    return fields;
}
