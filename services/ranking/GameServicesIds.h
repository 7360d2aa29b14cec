#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The ids of the game-services project: the four leaderboards and the ten
// achievements. Each is a setting (the key below) whose default is the
// project's id, so a build for another project only changes settings.
class GameServicesIds {
public:
    enum Board : int32_t { DiceBest = 0, WaterLevel = 1, MahjongLevel = 2, BlockBest = 3 };

    // Setting "gameservices.board.<dice|water|mahjong|block>".
    static std::string BoardId(Board board);
    // The four, in board order.
    static std::vector<std::string> BoardIds();

    // The achievements by name (their title key), in the order the toasts fill their map.
    static const std::vector<std::string>& AchievementNames();
    // Setting "gameservices.achievement.<n>" (n = 1 to 10 in the order above);
    // empty for a name that is no achievement.
    static std::string AchievementId(const std::string& name);
};
