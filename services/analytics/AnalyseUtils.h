#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

// Starts the analytics SDK with the key and channel the platform glue gives,
// and wraps the SDK's calls.
class AnalyseUtils : public engine::Component {
public:
    void Update() override;

    static void Event(const std::string& eve, const std::string& desc);
    static void Event(const std::string& eve, const std::string& desc, const std::string& desc2);
    static void CloseWndEvent(const std::string& eve, const std::string& desc2, const std::string& desc3,
                              const std::string& desc4, const std::string& desc5);
    static void StartModel(const std::string& str);
    static void StartLevel(int32_t lv);
    static void FinishLevel(int32_t lv);
    static void FailLevel(int32_t lv);
    static void Pay(double cash, int32_t source, double coin);
    static void Use(const std::string& item, int32_t amount, double price);

    // Starts the SDK from a sign string "marker|key|channel"; an empty or
    // short one leaves it unstarted. True when it started.
    static bool Start(const std::string& sign);

private:
    bool started_ = false;
};
