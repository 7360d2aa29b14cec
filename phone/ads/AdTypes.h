#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace phone {

// Which simulated network serves a call. Values appear in settings keys and logs.
enum class AdNetwork : int32_t { Primary = 0, Fallback = 1, AppOpen = 2 };

enum class AdKind : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2, RewardedInterstitial = 3, AppOpen = 4 };

// What a full-screen ad reports while it is shown.
enum class AdEvent : int32_t { Opened = 0, Closed = 1, FailedToShow = 2, Impression = 3, Clicked = 4, Reward = 5 };

enum class AdPosition : int32_t { Top = 0, Bottom = 1 };

// A banner size in density-independent pixels.
struct AdSize {
    int32_t width = 320;
    int32_t height = 50;
    bool operator==(const AdSize&) const = default;
};

// What travels with every load. A non-personalised request carries the extra "npa" = "1".
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    bool nonPersonalized() const {
        auto it = extras.find("npa");
        return it != extras.end() && it->second == "1";
    }
};

struct RewardItem {
    std::string Type = "coins";
    double Amount = 1;
};

const char* ToText(AdNetwork n);
const char* ToText(AdKind k);
const char* ToText(AdEvent e);

}  // namespace phone
