// The mediation adapter's settings: its name, the ad units per platform (an empty unit leaves the
// format off), the banner background and the debugger switch. rewardGraceSeconds is how long a
// rewarded ad hidden before the SDK's reward callback waits for that callback (0: not at all).
#pragma once

#include <array>
#include <string>

namespace Dravik::Ads::Mediation {

struct MediationAdConfig {
    std::string _name = "ads_mediation";
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _androidBannerAdUnitId;
    std::string _iOSInterstitialAdUnitId;
    std::string _iOSRewardedAdUnitId;
    std::string _iOSBannerAdUnitId;
    std::array<float, 4> _bannerBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isDebugLogs = false;
    bool _isShowMediationDebugger = false;
    double _rewardGraceSeconds = 1.0;
};

}  // namespace Dravik::Ads::Mediation
