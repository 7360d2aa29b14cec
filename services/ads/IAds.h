#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "phone/ads/AdTypes.h"
#include "services/ads/ADS_STATUS.h"

namespace ZqCommon {

// One ad unit of one network. The network's callbacks only change the status
// and the load time; the per-frame Update turns those changes into a result
// for the game (1 success, 0 failure, -1 nothing yet) and starts the next load
// after a pause of RefashTime seconds of frame time.
class IAds {
public:
    explicit IAds(std::vector<std::string> ids) : _IDs(std::move(ids)) {}
    virtual ~IAds() = default;
    IAds(const IAds&) = delete;
    IAds& operator=(const IAds&) = delete;

    std::vector<std::string> _IDs;
    int32_t _IdIndex = 0;
    ADS_STATUS _Status = ADS_STATUS::NONE;
    float _LastTime = 0;
    bool _NeedOpen = false;

    virtual float RefashTime() const { return 15; }
    virtual void BeginLoad(bool onlyload) = 0;
    virtual void Destroy() = 0;
    virtual int32_t Update();
    virtual void Hide() {}
    virtual void Show() {}

    // Every request carries the player's consent: non-personalised unless the
    // player agreed to personalised ads.
    phone::AdRequest CreateAdRequest() const;
    static bool nonPersonalized;

protected:
    // The id being loaded, or nothing (logged) when the walk is past the list.
    const std::string* CurrentId() const;

    // One show gives at most one result: only the first result event of the
    // ad being shown may set SHOW or CLOSE; later events of that show, and
    // events of an ad no longer shown, change nothing.
    void BeginShowResult(const void* ad) {
        shownAd_ = ad;
        resulted_ = false;
    }
    bool IsShowing(const void* ad) const { return ad != nullptr && ad == shownAd_; }
    bool TakeResult(const void* ad) {
        if (!IsShowing(ad) || resulted_) return false;
        resulted_ = true;
        return true;
    }
    void EndShowResult() { resulted_ = true; }

    // Wraps a network callback so that it does nothing once this unit is gone.
    template <class F>
    auto Guarded(F f) {
        return [life = std::weak_ptr<int>(life_), f = std::move(f)](auto&&... args) {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    // Lowers the show watchdog by one 16 ms step without running past the
    // smallest int (a disarmed counter keeps falling for the whole run).
    static int32_t Lowered(int32_t v) { return v > INT32_MIN + 16 ? v - 16 : v; }

private:
    const void* shownAd_ = nullptr;
    bool resulted_ = true;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ZqCommon
