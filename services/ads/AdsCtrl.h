#pragma once
#include <cstdint>
#include <functional>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

// The advertising layer as the games and windows see it: the banner mask, the
// rewarded video, the rewarded interstitial and the interstitial (one per
// 60 s), the two "is one ready" questions, and app-open ads in front of them.
class AdsCtrl : public MessagerBase, public IMgr, public ITime {
public:
    explicit AdsCtrl(float maxInterTime = 60);

    int32_t _Current = 0;
    float _InterTime = 0;
    float _MaxInterTime;
    int32_t _ReLoadOpenAdsTime = 0;
    int32_t _AddOpenAd = 0;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;

    void OnAdsPos(int32_t mask);

private:
    IMsgRst* OnShowVideo(IMsg* msg);
    IMsgRst* ShowIntersVideo(IMsg* msg);
    IMsgRst* OnInterstitial(IMsg* msg);
    // The caller's callback, then the ad-task credit for a watched ad.
    static std::function<void(bool)> WithCredit(const std::function<void(bool)>& cb);
    static int32_t LogIn();
};
