// The developer panel's "Ads" page ("ADS" tab): the adapter's state, buttons that request a
// rewarded and an interstitial test ad, the last answer, the two skip switches, the no-ads flag
// and a banner. Bound as a page; made only with the panel. Main thread only.
#pragma once

#include "monetization/ads/dev/AdsTestAds.h"
#include "platform/devpanel/BaseDevToolHandler.h"

namespace Dravik::Ads {

class AdsDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "ADS";
    static constexpr const char* Title = "Ads";
    static constexpr const char* RewardedButton = "REWARDED TEST AD";
    static constexpr const char* InterstitialButton = "INTERSTITIAL TEST AD";
    static constexpr const char* SkipRewarded = "Skip rewarded ads";
    static constexpr const char* SkipInterstitials = "Skip interstitials";
    static constexpr const char* NoAds = "No ads bought";
    static constexpr const char* BannerToggle = "Banner";

    using Inject = platform::di::Inject<platform::DevToolController*, AdsTestAds&>;
    AdsDevTool(platform::DevToolController* controller, AdsTestAds& testAds);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    AdsTestAds& _testAds;
};

}  // namespace Dravik::Ads
