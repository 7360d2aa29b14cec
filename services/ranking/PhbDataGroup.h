#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/ranking/PhbData.h"

// One board: its id and its pages of top scores for a day, a week and all time.
class PhbDataGroup {
public:
    explicit PhbDataGroup(const std::string& url);
    std::string _URL;
    std::vector<std::unique_ptr<PhbData>> _Datas;
    void ReportScore(int64_t score);
    void OnUpdate(int32_t tick);
};
