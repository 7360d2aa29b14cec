/*
 * Holds one leaderboard row that is filled in two steps: id, rank and score come first with the
 * page, then name and picture once the profile with the same id arrives. Until then both strings
 * are empty.
 */
#pragma once
#include <cstdint>
#include <string>

#include "services/ranking/IPhbUserData.h"

class BigDataPhbUser : public IPhbUserData {
public:
    std::string _UserID_;
    std::string _Name;
    std::string _Icon;  // the profile picture's file, empty when none
    int32_t _Rank = 0;
    int64_t _Score = 0;

    std::string _UserID() const override { return _UserID_; }
    void SetBaseInfo(const std::string& userID, int32_t rank, int64_t score) override {
        _UserID_ = userID;
        _Rank = rank;
        _Score = score;
    }
    void SetNameIcon(const std::string& name, const std::string& icon) override {
        _Name = name;
        _Icon = icon;
    }
};
