#pragma once
#include <cstdint>

namespace phone {

class JavaBridge;

// Stand-in for the app-open ads of the phone's Java side: loads one ad on the
// first call (network "appopen" of AdSimulator), shows it as the test ad
// overlay, loads the next after it closes or when asked. "SetAdOpen" only
// records whether the launch qualifies; the caller gates its shows itself.
class AppOpenAds {
public:
    static void SetAdOpen(bool enabled);
    static bool IsOpenAdAvailable();
    static void ShowOpenAd();
    static void ReLoadOpenAds();
    // Makes the bridge's "ZqUtils.AdsUtils" answer these four by the stand-in.
    static void Define(JavaBridge& bridge);

    struct State {
        bool enabled = false;
        bool loaded = false;
        bool loading = false;
        int32_t shown = 0;
        uint32_t generation = 0;
    };
    static const State& state();

private:
    static State& mutableState();
    static void Load();
};

}  // namespace phone
