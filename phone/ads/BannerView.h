#pragma once
#include <functional>
#include <memory>
#include <string>

#include "phone/ads/AdTypes.h"

namespace phone {

// A banner of the simulated primary network. Once loaded it is on screen
// (drawn as a labelled bar) until hidden or destroyed.
class BannerView {
public:
    BannerView(const std::string& adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& error)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void Destroy();

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }

private:
    void Refresh();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    // Answers of a load check it, so none reaches a destroyed view.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace phone
