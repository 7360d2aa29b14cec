#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "phone/ads/AdTypes.h"

struct SDL_Renderer;
namespace engine { struct PointerEvent; }

namespace phone {

// What the simulated networks put on screen, drawn above the game in design
// pixels: the full-screen test ad (a close button; a rewarded ad also a watch
// bar that earns the reward when it runs out), banners as labelled bars at the
// top or bottom, and the consent question. Everything is labelled "TEST AD".
class AdOverlay {
public:
    using Sink = std::function<void(AdEvent)>;
    using Answer = std::function<void(const std::string&)>;

    // The full-screen ad; its events reach the sink through the simulator, on later frames.
    bool active() const { return active_; }
    // While a test ad or the consent question is up, it takes every touch.
    bool Captures() const { return active_ || consent_; }
    AdKind kind() const { return kind_; }
    AdNetwork network() const { return net_; }
    void Begin(AdNetwork net, AdKind kind, Sink sink, double now, float watchSeconds);
    void Advance(double now);
    // The player closes the ad; a rewarded ad closed before its end earns nothing.
    void Close();
    // A rewarded ad runs to its end: the reward.
    void FinishWatching();
    bool watched() const { return watched_; }

    struct Banner {
        const void* owner;
        AdNetwork net;
        AdSize size;
        AdPosition pos;
    };
    void SetBanner(const void* owner, AdNetwork net, AdSize size, AdPosition pos, bool visible);
    bool BannerShown(const void* owner) const;
    const std::vector<Banner>& banners() const { return banners_; }

    // The consent question; the answer is "PERSONALIZED" or "NON_PERSONALIZED".
    void AskConsent(Answer answer);
    bool askingConsent() const { return static_cast<bool>(consent_); }
    void AnswerConsent(bool personalized);

    // The game may paint the consent question in its own look (localised, its
    // fonts) over the dim; the hit areas below stay the overlay's. Without a
    // painter the question is drawn in the block font.
    static std::function<void(SDL_Renderer*)>& ConsentPainter();

    void OnPointer(const engine::PointerEvent& e);
    void Draw(SDL_Renderer* r) const;
    void Clear();

    // Hit areas in design pixels.
    static constexpr float kCloseX = 610, kCloseY = 40, kCloseSize = 88;
    static constexpr float kButtonX = 110, kButtonW = 500, kButtonH = 110;
    static constexpr float kYesY = 660, kNoY = 820;

private:
    bool rewarded() const { return kind_ == AdKind::Rewarded || kind_ == AdKind::RewardedInterstitial; }

    bool active_ = false;
    AdNetwork net_ = AdNetwork::Primary;
    AdKind kind_ = AdKind::Interstitial;
    Sink sink_;
    double start_ = 0;
    double now_ = 0;
    float watchSeconds_ = 5;
    bool watched_ = false;
    std::vector<Banner> banners_;
    Answer consent_;
};

}  // namespace phone
