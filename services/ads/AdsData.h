#pragma once
#include <string>
#include <vector>

namespace ZqCommon {

// The ad-unit ids of each placement, tried in list order, and the network
// keys. They are build secrets, so they come from settings (never logged);
// the defaults are the simulated networks' test ids.
class AdsData {
public:
    static std::vector<std::string> _BannerIDs;        // top banner: none, so it never loads
    static std::vector<std::string> _BtmBannerIDs;
    static std::vector<std::string> _BigBannerIDs;
    static std::vector<std::string> _VideoIDs1;
    static std::vector<std::string> _VideoIDs2;
    static std::vector<std::string> _IntersIDs;
    static std::vector<std::string> _IntersVideoIDs;
    static std::vector<std::string> _IronSrouceBannerID;   // one empty entry: only gates the load

    // The publisher id of the consent request and the fallback network's application key.
    static std::string PublisherId();
    static std::string FallbackAppKey();

    // Reads the ids from the settings "ads.<name>" (e.g. "ads.BtmBannerID").
    static void Load();
};

}  // namespace ZqCommon
