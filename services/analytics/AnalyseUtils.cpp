/*
 * Starts the analytics SDK once and forwards reports to it. The first Update asks the platform
 * glue for its sign string and passes it to Start, which splits it into fields and initialises the
 * SDK. The other methods are static and keep no state here: they turn level numbers into text or
 * name the values of an event, then call the SDK.
 */
#include "services/analytics/AnalyseUtils.h"

#include <vector>

#include "phone/analytics/AnalyticsSdk.h"
#include "services/platform/SDKUtils.h"


void AnalyseUtils::Update() {
    // The first run, after start-up and before the first frame's work.
    if (started_) return;
    // Set before the attempt, so it means tried, not succeeded: missing glue or a short sign is
    // not tried again on later frames.
    started_ = true;
    if (ISDKUtils* sdk = SDKUtils::inst()) Start(sdk->RequestSign());
}

bool AnalyseUtils::Start(const std::string& sign) {
    std::vector<std::string> fields;
    size_t pos = 0;
    while (true) {
        size_t bar = sign.find('|', pos);
        // Keeps empty fields, so positions stay fixed: "1|k|c" gives "1", "k", "c", and "1||c"
        // still has its channel third.
        fields.push_back(sign.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
        if (bar == std::string::npos) break;
        pos = bar + 1;
    }
    // Fields after the third are ignored; the first is not passed on.
    if (sign.empty() || fields.size() < 3) return false;
    phone::AnalyticsSdk::Init(fields[1], fields[2]);
    return true;
}

void AnalyseUtils::Event(const std::string& eve, const std::string& desc) { phone::AnalyticsSdk::OnEvent(eve, desc); }

void AnalyseUtils::Event(const std::string& eve, const std::string& desc, const std::string& desc2) {
    phone::AnalyticsSdk::OnEvent(eve, {{"Time", desc}, {"Score", desc2}});
}

void AnalyseUtils::CloseWndEvent(const std::string& eve, const std::string& desc2, const std::string& desc3,
                                 const std::string& desc4, const std::string& desc5) {
    phone::AnalyticsSdk::OnEvent(eve, {{"Score", desc2}, {"BestScore", desc3}, {"coin", desc4}, {"model", desc5}});
}

void AnalyseUtils::StartModel(const std::string& str) {
    // An empty model sends no event at all.
    if (!str.empty()) phone::AnalyticsSdk::OnEvent("StartGame", {{"Model", str}});
}

void AnalyseUtils::StartLevel(int32_t lv) { phone::AnalyticsSdk::StartLevel(std::to_string(lv)); }
void AnalyseUtils::FinishLevel(int32_t lv) { phone::AnalyticsSdk::FinishLevel(std::to_string(lv)); }
void AnalyseUtils::FailLevel(int32_t lv) { phone::AnalyticsSdk::FailLevel(std::to_string(lv)); }

void AnalyseUtils::Pay(double cash, int32_t source, double coin) { phone::AnalyticsSdk::Pay(cash, source, coin); }

void AnalyseUtils::Use(const std::string& item, int32_t amount, double price) {
    phone::AnalyticsSdk::Use(item, amount, price);
}
