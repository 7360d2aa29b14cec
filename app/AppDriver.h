#pragma once
#include <memory>
#include <string>

#include "engine/HeadlessHost.h"

namespace gui { class GObject; }

namespace app {

// Boots the whole game on the headless host for tests: steps time, finds UI
// objects by a path of names, taps them and reads their texts.
// A path is names joined by '/': the first name is searched anywhere in the
// live tree (shown objects first), each further name is a direct child.
class AppDriver {
public:
    explicit AppDriver(const std::string& dataDir, uint64_t seed = 1);
    // A run over a fresh temporary data folder, removed again at the end, with
    // the console quiet meanwhile (tests).
    static std::unique_ptr<AppDriver> Fresh(uint64_t seed = 1);
    ~AppDriver();

    engine::HeadlessHost& host() { return *host_; }
    void StepMs(double ms) { host_->StepMs(ms); }
    void StepFrames(int n) { host_->StepFrames(n); }

    std::shared_ptr<gui::GObject> Find(const std::string& path) const;
    // Taps the centre of the object; false when it is not found.
    bool TapPath(const std::string& path);
    std::string Text(const std::string& path) const;
    bool Screenshot(const std::string& file) { return host_->Screenshot(file); }
    // Every second launch offers the rate-us window over the main window; a
    // test that restarts the app closes it as a player would. False when none
    // was shown.
    bool DismissRateOffer();

private:
    std::unique_ptr<engine::HeadlessHost> host_;
    std::string ownedDir_;  // removed with the driver when set
};

}  // namespace app
