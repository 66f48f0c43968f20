// The developer tools' test requests: a rewarded ad through the rewarded service and an
// interstitial through the facade, each with a fixed placement, and what the last one answered.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {

class AdsTestAds final {
public:
    static constexpr std::string_view RewardedPlacement = "dev/rewarded";
    static constexpr std::string_view InterstitialPlacement = "dev/interstitial";

    using Inject = platform::di::Inject<AdsController&, brevok::Modules::Ads::AdsRewardsService&>;
    AdsTestAds(AdsController& advertisement, brevok::Modules::Ads::AdsRewardsService& rewards)
        : _advertisement(advertisement), _rewards(rewards) {}
    AdsTestAds(const AdsTestAds&) = delete;
    AdsTestAds& operator=(const AdsTestAds&) = delete;

    // False when nothing could be shown.
    bool RequestRewarded();
    bool RequestInterstitial();
    // "rewarded: granted", "interstitial: shown, not watched" ...; empty before the first answer.
    [[nodiscard]] const std::string& LastResult() const { return _lastResult; }
    [[nodiscard]] AdsController& Advertisement() { return _advertisement; }

private:
    void SetResult(std::string result);

    AdsController& _advertisement;
    brevok::Modules::Ads::AdsRewardsService& _rewards;
    std::string _lastResult;
};

}  // namespace Dravik::Ads
