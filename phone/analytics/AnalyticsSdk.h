#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace phone {

// Stand-in for the analytics SDK. Nothing leaves the machine: each event is
// appended as one JSON line to "analytics.jsonl" in the data folder and kept
// in memory for tests. Events sent before the start are recorded too, marked
// "started": false.
class AnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    struct Record {
        std::string type;     // "event", "levelStart", "levelFinish", "levelFail", "pay", "use"
        std::string id;       // event id, level or item
        std::string label;    // the one label of a plain event
        std::vector<std::pair<std::string, std::string>> attributes;
        bool started = false;
    };

    static void Init(const std::string& appKey, const std::string& channel);
    static bool started();

    static void OnEvent(const std::string& eventId, const std::string& label);
    static void OnEvent(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& attributes);
    static void StartLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void Pay(double cash, int32_t source, double coin);
    static void Use(const std::string& item, int32_t amount, double price);

    static const std::vector<Record>& records();
    // The log file of the current data folder.
    static std::string FilePath();
    // Forgets the start and the in-memory record (the file stays).
    static void Reset();

private:
    static void Add(Record r);
};

}  // namespace phone
