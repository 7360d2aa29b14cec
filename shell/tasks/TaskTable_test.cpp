/*
 * Checks the rows TaskManager loads against the locale files in the assets folder. Each language
 * file becomes a key-to-text map; then, for each reported kind, the table's rows of that kind have
 * their numbers tested and their name and description keys looked up in those maps. The manager is
 * used only while a headless host exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/TaskType.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskManager.h"

namespace fs = std::filesystem;

namespace {
// The kinds of progress the game reports somewhere; each must have a task to show.
const TaskType kReported[] = {
    TaskType::Daily_Login,  TaskType::Daily_Ads,        TaskType::Daily_Share, TaskType::Daily_PlayGame,
    TaskType::Daily_Tools,  TaskType::Daily_GetCoin,    TaskType::Youtube,     TaskType::Download,
    TaskType::LJ_Login,     TaskType::LJ_Time,          TaskType::LJ_UseCoin,  TaskType::LJ_LookAds,
    TaskType::LJ_Continue,  TaskType::LJ_CompleteDaily, TaskType::CompleteLv,  TaskType::UpLevel,
    TaskType::LJ_BackTools, TaskType::LJ_Bom,           TaskType::Bom_Block,   TaskType::UseTips,
    TaskType::UseRefash,    TaskType::UseAddBlock,      TaskType::Els1010Score, TaskType::Dice_King,
    TaskType::Water_Complete_Lv, TaskType::CompleteDailyChallenge,
};
const char* const kLanguages[] = {"en", "zh-CHS", "zh-TW", "ru", "fr", "es", "ja", "ar", "ko", "pt", "de", "id", "vi"};

// Splits each line at its first '=', so "a=b=c" gives key "a" and value "b=c". Lines without '='
// are skipped, and a repeated key keeps its last value. A file that cannot be opened gives an
// empty map, which then fails the text checks.
std::map<std::string, std::string> locale(const std::string& code) {
    std::map<std::string, std::string> out;
    std::ifstream in(fs::path(PP_ASSETS_DIR) / "cfg" / "locales" / (code + ".txt"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}
}  // namespace

TEST(TaskTable, EveryReportedKindHasATaskWithTextsInEveryLanguageATargetAndAReward) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.dataDir = (fs::temp_directory_path() / ("pp-tasktable-" + std::to_string(::getpid()))).string();
    cfg.assetsDir = PP_ASSETS_DIR;
    auto host = std::make_unique<engine::HeadlessHost>(cfg);
    TaskManager::instance().Unload();
    const std::vector<Task>* rows = TaskManager::instance()._GetData();
    ASSERT_TRUE(rows);
    std::vector<std::map<std::string, std::string>> files;
    for (const char* code : kLanguages) files.push_back(locale(code));
    for (TaskType kind : kReported) {
        SCOPED_TRACE(static_cast<int32_t>(kind));
        // A kind may own several rows, and each is checked. The count makes a kind with no rows
        // fail instead of passing unchecked.
        int found = 0;
        for (const Task& r : *rows) {
            if (r.bType != static_cast<int32_t>(kind)) continue;
            ++found;
            EXPECT_GT(r.IntParams, 0) << r.ID;
            EXPECT_GT(r.Reward, 0) << r.ID;
            for (size_t i = 0; i < files.size(); ++i) {
                // operator[] yields an empty string for an absent key, so a missing entry fails
                // just like a blank one.
                EXPECT_FALSE(files[i][r.Name].empty()) << kLanguages[i] << " " << r.Name;
                EXPECT_FALSE(files[i][r.Desc].empty()) << kLanguages[i] << " " << r.Desc;
                // TaskWnd::RenderItem passes the number or string to show as a format argument, so
                // the text needs a slot for it.
                EXPECT_NE(files[i][r.Desc].find("{0}"), std::string::npos) << kLanguages[i] << " " << r.Desc;
            }
        }
        EXPECT_GT(found, 0);
    }
    TaskManager::instance().Unload();
    host.reset();
    fs::remove_all(cfg.dataDir);
    engine::Log::SetConsoleEnabled(true);
}
