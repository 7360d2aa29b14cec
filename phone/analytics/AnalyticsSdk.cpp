/*
 * Records analytics events locally, both in memory and as JSON lines in a file. The public calls
 * each fill a Record and hand it to Add, which stamps it with the start state and a sequence
 * number, stores it and appends its line. All calls share one static state. Init is not required
 * before events; it sets the started mark and the channel used by later lines.
 */
#include "phone/analytics/AnalyticsSdk.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace phone {

namespace {
struct SdkState {
    bool started = false;
    std::string channel;
    std::vector<AnalyticsSdk::Record> records;
    int64_t seq = 0;
    bool writeFailed = false;
};

SdkState& state() {
    static SdkState s;
    return s;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.5 becomes
// "0.5" and 6.0 becomes "6".
std::string number(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string AnalyticsSdk::FilePath() {
    return (std::filesystem::path(engine::DataFolder::Path()) / kFileName).string();
}

void AnalyticsSdk::Init(const std::string& appKey, const std::string& channel) {
    SdkState& s = state();
    s.started = true;
    s.channel = channel;
    // The application key is a build secret: only its length is logged.
    engine::Log::Info("analytics: started, key of " + std::to_string(appKey.size()) + " chars, channel " + channel);
}

bool AnalyticsSdk::started() { return state().started; }

void AnalyticsSdk::Add(Record r) {
    SdkState& s = state();
    // Overwrites whatever the caller put there, so the mark always reflects the state at this
    // moment.
    r.started = s.started;
    // Numbers start at 1 and advance even when the write fails. Reset restarts them while the file
    // stays, so one file can hold a number twice.
    engine::Json line = {{"seq", ++s.seq},
                         {"time", engine::Time::UnixMillis()},
                         {"type", r.type},
                         {"id", r.id},
                         {"started", r.started}};
    // A plain event keeps its label even when it is empty; level records and events with
    // attributes have no label field.
    if (r.type == "event" && r.attributes.empty()) line["label"] = r.label;
    if (!r.attributes.empty()) {
        engine::Json attrs = engine::Json::object();
        // A repeated key keeps its last value in the line, while the in-memory record holds every
        // pair.
        for (const auto& [k, v] : r.attributes) attrs[k] = v;
        line["attributes"] = attrs;
    }
    if (!s.channel.empty()) line["channel"] = s.channel;
    // The record is moved away here, so the line has to be complete before this.
    s.records.push_back(std::move(r));

    // Labels carry any text the game made; replace what is not UTF-8 rather than fail.
    std::string text = line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    // Opened anew for each event, so a changed data folder applies from the next event on. Binary
    // mode keeps the line end a single byte on every platform.
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out) {
        // Warns once per series of failures; the next successful write arms the warning again.
        if (!s.writeFailed) engine::Log::Warning("analytics: cannot append to " + FilePath());
        s.writeFailed = true;
    } else {
        s.writeFailed = false;
    }
}

void AnalyticsSdk::OnEvent(const std::string& eventId, const std::string& label) {
    Add({"event", eventId, label, {}, false});
}

void AnalyticsSdk::OnEvent(const std::string& eventId,
                           const std::vector<std::pair<std::string, std::string>>& attributes) {
    Add({"event", eventId, std::string(), attributes, false});
}

void AnalyticsSdk::StartLevel(const std::string& level) { Add({"levelStart", level, {}, {}, false}); }
void AnalyticsSdk::FinishLevel(const std::string& level) { Add({"levelFinish", level, {}, {}, false}); }
void AnalyticsSdk::FailLevel(const std::string& level) { Add({"levelFail", level, {}, {}, false}); }

// The numbers are stored as text attributes: Pay(6, 1, 100) gives cash "6", source "1" and coin
// "100".
void AnalyticsSdk::Pay(double cash, int32_t source, double coin) {
    Add({"pay", std::string(), {}, {{"cash", number(cash)}, {"source", std::to_string(source)}, {"coin", number(coin)}}, false});
}

void AnalyticsSdk::Use(const std::string& item, int32_t amount, double price) {
    Add({"use", item, {}, {{"amount", std::to_string(amount)}, {"price", number(price)}}, false});
}

const std::vector<AnalyticsSdk::Record>& AnalyticsSdk::records() { return state().records; }

void AnalyticsSdk::Reset() {
    SdkState& s = state();
    s = SdkState{};
}

}  // namespace phone
