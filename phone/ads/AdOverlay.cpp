/*
 * Keeps the state of one simulated full-screen ad, a list of banners and one pending consent
 * question, and paints them. Begin starts an ad, Advance moves its clock and may earn the reward,
 * and Close ends it; both events go through AdSimulator's schedule instead of calling the sink
 * directly. The consent answer, by contrast, is called at once. OnPointer and Draw rank things
 * alike: an active ad comes first, and the consent question waits until it is closed.
 */
#include "phone/ads/AdOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "phone/BlockFont.h"
#include "phone/ads/AdSimulator.h"

namespace phone {

namespace {
void fill(SDL_Renderer* r, float x, float y, float w, float h, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 a = 255) {
    SDL_SetRenderDrawColor(r, cr, cg, cb, a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(r, &rect);
}

// White text centred on cx, `px` design pixels per font pixel.
void text(SDL_Renderer* r, const std::string& s, float cx, float y, float px) {
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    DrawBlockText(r, s, cx, y, px, true);
}

bool inside(float x, float y, float rx, float ry, float rw, float rh) {
    return x >= rx && x <= rx + rw && y >= ry && y <= ry + rh;
}

const char* kindTitle(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "INTERSTITIAL";
        case AdKind::Rewarded: return "REWARDED VIDEO";
        case AdKind::RewardedInterstitial: return "REWARDED INTERSTITIAL";
        case AdKind::AppOpen: return "APP OPEN";
        case AdKind::Banner: return "BANNER";
    }
    return "";
}
}  // namespace

void AdOverlay::Begin(AdNetwork net, AdKind kind, Sink sink, double now, float watchSeconds) {
    active_ = true;
    net_ = net;
    kind_ = kind;
    sink_ = std::move(sink);
    start_ = now_ = now;
    watchSeconds_ = watchSeconds;
    watched_ = false;
}

void AdOverlay::Advance(double now) {
    now_ = now;
    // With start_ 10 and watchSeconds_ 5, the reward is earned on the first Advance at 15 or
    // later; watched_ limits it to one per ad.
    if (active_ && rewarded() && !watched_ && now - start_ >= watchSeconds_) FinishWatching();
}

void AdOverlay::FinishWatching() {
    if (!active_ || !rewarded() || watched_) return;
    watched_ = true;
    // A copy, because Close still needs sink_ for the Closed event. The lambda owns its sink, so a
    // later Begin or Clear does not change where the event goes.
    Sink sink = sink_;
    AdSimulator::Get().Schedule(0, [sink] { if (sink) sink(AdEvent::Reward); });
}

void AdOverlay::Close() {
    if (!active_) return;
    active_ = false;
    Sink sink = std::move(sink_);
    sink_ = nullptr;
    AdSimulator::Get().Record(std::string(ToText(net_)) + ".closed " + ToText(kind_) + (watched_ ? " watched" : ""));
    AdSimulator::Get().Schedule(0, [sink] { if (sink) sink(AdEvent::Closed); });
}

void AdOverlay::SetBanner(const void* owner, AdNetwork net, AdSize size, AdPosition pos, bool visible) {
    // The owner pointer is only a key and is not dereferenced. An owner has at most one banner;
    // showing it again replaces it in place and keeps its drawing order.
    auto it = std::find_if(banners_.begin(), banners_.end(), [owner](const Banner& b) { return b.owner == owner; });
    if (!visible) {
        if (it != banners_.end()) banners_.erase(it);
        return;
    }
    if (it != banners_.end()) *it = {owner, net, size, pos};
    else banners_.push_back({owner, net, size, pos});
}

bool AdOverlay::BannerShown(const void* owner) const {
    return std::any_of(banners_.begin(), banners_.end(), [owner](const Banner& b) { return b.owner == owner; });
}

std::function<void(SDL_Renderer*)>& AdOverlay::ConsentPainter() {
    static std::function<void(SDL_Renderer*)> painter;
    return painter;
}

void AdOverlay::AskConsent(Answer answer) { consent_ = std::move(answer); }

void AdOverlay::AnswerConsent(bool personalized) {
    if (!consent_) return;
    Answer a = std::move(consent_);
    // Cleared before the call, so an answer that asks again keeps its new question.
    consent_ = nullptr;
    a(personalized ? "PERSONALIZED" : "NON_PERSONALIZED");
}

void AdOverlay::OnPointer(const engine::PointerEvent& e) {
    if (e.type != engine::PointerEvent::Type::Up) return;
    if (active_) {
        if (inside(e.x, e.y, kCloseX, kCloseY, kCloseSize, kCloseSize)) Close();
        return;
    }
    if (consent_) {
        if (inside(e.x, e.y, kButtonX, kYesY, kButtonW, kButtonH)) AnswerConsent(true);
        else if (inside(e.x, e.y, kButtonX, kNoY, kButtonW, kButtonH)) AnswerConsent(false);
    }
}

void AdOverlay::Draw(SDL_Renderer* r) const {
    if (!r) return;
    // The translucent fills need blending. DrawBlockText restores this mode, so fills after a
    // label still blend.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const Banner& b : banners_) {
        // Banners span the width; their height keeps the banner's proportions (at most a third of the screen).
        float w = b.size.width >= 360 ? 720.0f : static_cast<float>(b.size.width) * 2.0f;
        // A 320 x 50 banner becomes 640 x 100; 300 x 250 would be 600 x 500 and is cut to 400
        // high. The max avoids dividing by a zero width.
        float h = std::min(400.0f, w * static_cast<float>(b.size.height) / std::max(1, b.size.width));
        float x = (720.0f - w) / 2;
        float y = b.pos == AdPosition::Top ? 0.0f : 1280.0f - h;
        if (b.net == AdNetwork::Fallback) fill(r, x, y, w, h, 40, 110, 70);
        else fill(r, x, y, w, h, 60, 60, 90);
        text(r, "TEST AD", 360, y + h / 2 - 14, 4);
    }
    if (active_) {
        fill(r, 0, 0, 720, 1280, 10, 10, 20, 235);
        text(r, "TEST AD", 360, 420, 12);
        text(r, kindTitle(kind_), 360, 560, 5);
        if (rewarded()) {
            // Two seconds into five, left is 3 and the bar fills 0.4 of 500, or 200. Rounding up
            // shows 0 only once no time is left; a zero watch time counts as done.
            double left = std::max(0.0, watchSeconds_ - (now_ - start_));
            float done = watchSeconds_ > 0 ? static_cast<float>(1.0 - left / watchSeconds_) : 1.0f;
            fill(r, 110, 700, 500, 30, 70, 70, 90);
            fill(r, 110, 700, 500 * std::clamp(done, 0.0f, 1.0f), 30, 250, 200, 60);
            text(r, watched_ ? "REWARD EARNED" : std::to_string(static_cast<int>(std::ceil(left))), 360, 780, 6);
        }
        fill(r, kCloseX, kCloseY, kCloseSize, kCloseSize, 90, 90, 110);
        text(r, "X", kCloseX + kCloseSize / 2, kCloseY + 23, 6);
    } else if (consent_ && ConsentPainter()) {
        // The painter starts without a dim: the one below belongs to the built-in question.
        ConsentPainter()(r);
    } else if (consent_) {
        fill(r, 0, 0, 720, 1280, 10, 10, 20, 220);
        text(r, "ADS CONSENT", 360, 440, 8);
        text(r, "TEST AD", 360, 540, 4);
        fill(r, kButtonX, kYesY, kButtonW, kButtonH, 60, 140, 90);
        text(r, "PERSONALIZED", 360, kYesY + 34, 6);
        fill(r, kButtonX, kNoY, kButtonW, kButtonH, 90, 90, 130);
        // At px 5 these 16 characters are 475 wide and fit the 500 wide button; px 6 would need
        // 570.
        text(r, "NON_PERSONALIZED", 360, kNoY + 38, 5);
    }
}

// Drops everything silently: no Closed event is scheduled, and a pending consent question gets no
// answer.
void AdOverlay::Clear() {
    active_ = false;
    sink_ = nullptr;
    watched_ = false;
    banners_.clear();
    consent_ = nullptr;
}

}  // namespace phone
