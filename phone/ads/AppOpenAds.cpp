/*
 * Keeps at most one app-open ad in stock, moving its state from loading to loaded to shown and
 * back to loading once the ad closes or fails. State lives in one static object that renews itself
 * whenever the simulator's generation has changed, so callers never reset it. The bridge
 * definitions simply forward to these static methods.
 */
#include "phone/ads/AppOpenAds.h"

#include "phone/ads/AdSimulator.h"
#include "phone/bridge/JavaBridge.h"

namespace phone {

AppOpenAds::State& AppOpenAds::mutableState() {
    static State s;
    uint32_t gen = AdSimulator::Get().generation();
    if (s.generation != gen) {
        s = State{};
        s.generation = gen;
    }
    return s;
}

const AppOpenAds::State& AppOpenAds::state() { return mutableState(); }

void AppOpenAds::Load() {
    State& s = mutableState();
    // Makes Load cheap to call repeatedly: a request in flight or an ad in stock is left alone.
    if (s.loaded || s.loading) return;
    s.loading = true;
    uint32_t gen = s.generation;
    AdSimulator::Get().Load(AdNetwork::AppOpen, AdKind::AppOpen, nullptr, [gen](bool filled) {
        State& st = mutableState();
        // mutableState() may just have swapped in a fresh State, which an answer from an earlier
        // run must not mark as loaded.
        if (st.generation != gen) return;
        st.loading = false;
        st.loaded = filled;
    });
}

void AppOpenAds::SetAdOpen(bool enabled) {
    mutableState().enabled = enabled;
    AdSimulator::Get().Record(std::string("appopen.enabled ") + (enabled ? "true" : "false"));
    Load();
}

bool AppOpenAds::IsOpenAdAvailable() {
    Load();
    return mutableState().loaded;
}

void AppOpenAds::ShowOpenAd() {
    State& s = mutableState();
    if (!s.loaded) {
        AdSimulator::Get().Record("appopen.show none loaded");
        Load();
        return;
    }
    // Cleared before Show so that Load isn't turned away when the ad ends.
    s.loaded = false;
    ++s.shown;
    uint32_t gen = s.generation;
    AdSimulator::Get().Show(AdNetwork::AppOpen, AdKind::AppOpen, [gen](AdEvent e) {
        if (mutableState().generation != gen) return;
        // Either ending triggers the next load; the other events change nothing here.
        if (e == AdEvent::Closed || e == AdEvent::FailedToShow) Load();
    });
}

void AppOpenAds::ReLoadOpenAds() {
    AdSimulator::Get().Record("appopen.reload");
    Load();
}

void AppOpenAds::Define(JavaBridge& bridge) {
    using Args = const std::vector<JavaArg>&;
    bridge.Define(JavaBridge::kAdsUtils, "SetAdOpen", [](Args a) -> JavaValue {
        // A missing argument or one that isn't a bool counts as false.
        bool on = !a.empty() && std::holds_alternative<bool>(a[0]) && std::get<bool>(a[0]);
        SetAdOpen(on);
        return {};
    });
    bridge.Define(JavaBridge::kAdsUtils, "IsOpenAdAvailable", [](Args) -> JavaValue { return IsOpenAdAvailable(); });
    bridge.Define(JavaBridge::kAdsUtils, "ShowOpenAd", [](Args) -> JavaValue { ShowOpenAd(); return {}; });
    bridge.Define(JavaBridge::kAdsUtils, "ReLoadOpenAds", [](Args) -> JavaValue { ReLoadOpenAds(); return {}; });
}

}  // namespace phone
