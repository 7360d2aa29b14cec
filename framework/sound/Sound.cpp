/*
 * Ties the column names of the sound table to the row's members.
 */
#include "framework/sound/Sound.h"

const TableFields<Sound>& Sound::Fields() {
    static const TableFields<Sound> fields = {
        {"ID", &Sound::ID},
        {"Name", &Sound::Name},
        {"URL", &Sound::URL},
    };
    return fields;
}
