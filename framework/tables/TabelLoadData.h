#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/LoadLocalTable.h"

// The entry the table managers read through.
class TabelLoadData {
public:
    template <class Row>
    static std::optional<std::vector<Row>> ProcessTable(const std::string& tableName) {
        return LoadLocalTable::ProcessTable<Row>(tableName);
    }
};
