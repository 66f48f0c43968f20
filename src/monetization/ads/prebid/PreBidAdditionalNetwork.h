// The pre-bid ad network: before the mediation adapter's first load of a format it asks the pre-bid
// SDK for a bid on its own slot of that format (banner 320x50, interstitial and rewarded video
// 320x480) and hands the response, or the error, to the mediation SDK as a local extra parameter
// of the mediation ad unit. A failed bid is not an error: the format counts as primed and start-up
// goes on; only cancellation faults a priming, and a callback after it changes nothing. With
// consent every request carries the two privacy targets, without consent none.
#pragma once

#include <string_view>

#include "monetization/ads/networks/BaseAdditionalNetwork.h"
#include "platform/sdk/PreBidSdk.h"

namespace Quenby::RemoteConfigs {
class ITechnicalAnalytics;
}
namespace platform {
class AdsMediationSdk;
}

namespace Dravik::Ads::PreBid {

class PreBidAdditionalNetwork final : public BaseAdditionalNetwork {
public:
    static constexpr std::string_view SdkIdentifier = "ads_prebid";
    static constexpr std::string_view UsPrivacyKey = "us_privacy";
    static constexpr std::string_view UsPrivacyValue = "1YNN";
    static constexpr std::string_view OwnPrivacyValue = "1--";

    PreBidAdditionalNetwork(AdditionalNetworkConfig config, platform::PreBidSdk& sdk,
                            platform::AdsMediationSdk& mediationSdk,
                            Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);

    platform::Task<void> InitializeBannerAsync(std::string adUnitId,
                                               platform::CancellationToken token) override;
    platform::Task<void> InitializeInterstitialAsync(std::string adUnitId,
                                                     platform::CancellationToken token) override;
    platform::Task<void> InitializeRewardedAsync(std::string adUnitId,
                                                 platform::CancellationToken token) override;
    void MarkAsInitialized() override;

protected:
    bool InitializeInternal(bool testMode, bool logging) override;

private:
    platform::Task<void> Prime(EAdType type, std::string adUnitId, platform::CancellationToken token);
    void ApplyPrivacyTargets(platform::PreBidSdk::Request& request) const;
    void Track(std::string_view suffix);

    platform::PreBidSdk& _sdk;
    platform::AdsMediationSdk& _mediationSdk;
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;
    std::string _adNetworkInfo;
};

}  // namespace Dravik::Ads::PreBid
