/*
 * Splits filling a row into two setters, because ids and scores arrive before names and pictures
 * do.
 */
#pragma once
#include <cstdint>
#include <string>

// One player's row of a leaderboard.
class IPhbUserData {
public:
    virtual ~IPhbUserData() = default;
    virtual std::string _UserID() const = 0;
    virtual void SetBaseInfo(const std::string& userID, int32_t rank, int64_t score) = 0;
    virtual void SetNameIcon(const std::string& name, const std::string& icon) = 0;
};
