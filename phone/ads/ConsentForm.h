#pragma once
#include <string>

namespace phone {

class JavaBridge;

// Stand-in for the phone's consent step. Asked through the bridge's
// "RequestConsentInfoUpdate", it answers by calling "OkBack" on the scene
// object "main" with "PERSONALIZED" or "NON_PERSONALIZED":
//  - the remembered answer "phone.consent.answer" when there is one, after
//    "phone.consent.delay" seconds (float, default 1);
//  - else on the desktop the player is asked once and the answer remembered;
//  - else (headless) "NON_PERSONALIZED".
class ConsentForm {
public:
    static constexpr const char* kAnswerKey = "phone.consent.answer";
    static constexpr const char* kDelayKey = "phone.consent.delay";

    static void RequestConsentInfoUpdate(const std::string& publisherId, bool tagForUnderAge,
                                         const std::string& privacyUrl);
    // Makes the bridge's "ZqUtils.AdsUtils" class answer "RequestConsentInfoUpdate".
    static void Define(JavaBridge& bridge);

private:
    static void Reply(const std::string& answer, double delay);
};

}  // namespace phone
