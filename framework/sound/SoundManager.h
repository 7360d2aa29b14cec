#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/sound/Sound.h"
#include "framework/tables/TableBaseManager.h"

// The "sound" table: sound names to audio resources.
class SoundManager : public TableBaseManager<SoundManager, Sound> {
public:
    using TableBaseManager<SoundManager, Sound>::GetSingleData;

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "sound"; }

    // The audio clip (its resource path) of the first row, in table order, named
    // `name`; nothing when no row has that name or its resource is not audio.
    static std::optional<std::string> GetSingleData(const std::string& name);
    // Every row; empty when the table cannot be read.
    static std::vector<Sound> GetDatas();
};
